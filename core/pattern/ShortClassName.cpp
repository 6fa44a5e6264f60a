#include "core/pattern/ShortClassName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string ShortClassName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Template arguments may hold "::" of their own, so only the part before them is searched.
    const size_t end = name.find('<');
    const size_t scope = name.rfind("::", end);
    if (scope != std::string::npos) name.erase(0, scope + 2);
    return name;
}
