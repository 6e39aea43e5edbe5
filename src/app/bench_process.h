#pragma once

namespace app {

/// What the kernel records of the benchmark's own process.
struct BenchProcess {
    /// Milliseconds since the process was launched (the kernel's start time, to its 10 ms tick).
    static double MillisecondsSinceLaunch();
    /// The highest resident memory the process has had, in MB (2^20 bytes).
    static double PeakResidentMb();
};

} // namespace app
