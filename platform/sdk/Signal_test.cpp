/*
 * Checks how Signal and Subscription share a handler's lifetime: disconnecting between emits,
 * during one and after the signal is gone, and a handler that throws.
 */
#include "platform/sdk/Signal.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/base/ScopedLogCapture.h"

namespace {

TEST(SignalTest, ASubscriptionKeepsItsHandlerConnectedExactlyAsLongAsItLives) {
    tb::sdk::Signal<int> signal;
    std::vector<int> calls;
    std::optional<tb::sdk::Subscription> first = signal.Connect([&](int v) { calls.push_back(v); });
    tb::sdk::Subscription second = signal.Connect([&](int v) { calls.push_back(10 * v); });
    signal.Emit(1);
    first.reset();
    signal.Emit(2);
    // Emit(1) reaches both handlers in connection order, giving 1 and 10. After the first is
    // reset, Emit(2) adds only 20.
    EXPECT_EQ(calls, (std::vector<int>{1, 10, 20}));
    EXPECT_EQ(signal.HandlerCount(), 1u);
}

TEST(SignalTest, AHandlerDisconnectedDuringAnEmitIsNotCalledByIt) {
    tb::sdk::Signal<> signal;
    int laterCalls = 0;
    tb::sdk::Subscription later;
    // This handler connects first, so it runs before the one it disconnects. The snapshot still
    // holds that later slot, but its handler has been emptied and Emit skips it.
    tb::sdk::Subscription first = signal.Connect([&] { later.Reset(); });
    later = signal.Connect([&] { ++laterCalls; });
    signal.Emit();
    EXPECT_EQ(laterCalls, 0);
}

TEST(SignalTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
    tb::ScopedLogCapture log;
    tb::sdk::Signal<> signal;
    int calls = 0;
    tb::sdk::Subscription bad = signal.Connect([] { throw std::runtime_error("boom"); });
    tb::sdk::Subscription good = signal.Connect([&] { ++calls; });
    signal.Emit();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains("boom"));
}

TEST(SignalTest, ASubscriptionThatOutlivesItsSignalDisconnectsQuietly) {
    tb::sdk::Subscription kept;
    {
        tb::sdk::Signal<> signal;
        kept = signal.Connect([] {});
    }
    // The disconnect holds only weak links to the signal's slots, so it finds nothing to lock and
    // returns.
    kept.Reset();
    EXPECT_FALSE(kept.Connected());
}

}  // namespace
