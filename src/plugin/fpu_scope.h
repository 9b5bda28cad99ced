// The host may leave the x87 unit at 53-bit precision with exceptions
// unmasked; the window computes in 64-bit precision with every exception
// masked, and the host gets its own control word back.
#pragma once

namespace quendral {

class FpuScope {
public:
    FpuScope() {
#if defined(__i386__) || defined(__x86_64__)
        const unsigned short ours = 0x037F;  // all exceptions masked, 64-bit precision, round to nearest
        asm volatile("fnstcw %0" : "=m"(saved_));
        asm volatile("fnclex\n\tfldcw %0" : : "m"(ours));
#endif
    }
    ~FpuScope() {
#if defined(__i386__) || defined(__x86_64__)
        asm volatile("fnclex\n\tfldcw %0" : : "m"(saved_));
#endif
    }
    FpuScope(const FpuScope&) = delete;
    FpuScope& operator=(const FpuScope&) = delete;

private:
    unsigned short saved_ = 0;
};

}  // namespace quendral
