#pragma once

// A plain one-of-a-kind object, made on first use and kept for the life of the process:
//     class Observer : public Singleton<Observer> { ... };
//     Observer::Instance().Notify("OnStressOut");
// Main thread only: the first use is not guarded against parallel callers.
template <class T>
class Singleton {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
};
