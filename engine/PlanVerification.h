#pragma once

#include <cstdint>
#include <vector>

// One verification that changes something, as it comes in the order of the
// search: a pair found identical, or a pair whose first (Issue 0) or second
// (Issue -1) file could not be opened for the first time.
struct VerificationPrevue {
    int32_t Premier;
    int32_t Second;
    int32_t Issue;
};

// The outcome of comparing the contents of a search, worked out by key
// class (Planification.h) before it is recorded pair by pair. It lives in
// the search's working data so that a relaunched worker records the rest.
struct PlanVerification {
    std::vector<VerificationPrevue> Verifications;
    // Index in Doublons of the pair of Verifications[0]; -1 until the plan
    // is complete.
    int32_t Debut = -1;

    void Vider() {
        Verifications = {};
        Debut = -1;
    }
};
