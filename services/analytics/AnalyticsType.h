#pragma once

// Which analytics back-ends the hub creates.
enum class AnalyticsType {
    CloudEvents = 0,
    EngineEvents = 1,
    Attribution = 2,
    All = 3,
};
