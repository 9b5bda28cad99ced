// Helpers of the fuzzers' property checks.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

// A broken property stops the fuzzer, which keeps the input as a finding.
inline void Require(bool holds, const char* property, const std::string& detail) {
    if (holds) return;
    std::fprintf(stderr, "broken: %s, on the %zu bytes [", property, detail.size());
    std::fwrite(detail.data(), 1, detail.size(), stderr);
    std::fprintf(stderr, "]\n");
    std::abort();
}

inline bool OnlyOf(const std::string& text, const std::string& alphabet) {
    return text.find_first_not_of(alphabet) == std::string::npos;
}
