#pragma once

#include <atomic>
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

// A verification with the round of the search that makes it: the pairs of
// the pairing stage are round 0, the follow-up of a pair found different
// comes one round later.
struct Evenement {
    int32_t Tour;
    VerificationPrevue Verification;
};

// What the content comparison of one key class (of two members or more)
// found, written by the thread that planned it before Faite is set.
struct IssueClasse {
    // In the order of the search: by round, then by second file.
    std::vector<Evenement> Evenements;
    // The events already handed over.
    std::size_t Publies = 0;
    int32_t Uniques = 0;
    uint64_t TailleUniques = 0;
    std::atomic<bool> Faite{false};
};

// The outcome of comparing the contents of a search, worked out by key
// class (Planification.h) and recorded pair by pair as soon as the order of
// the search allows. It lives in the search's working data so that a
// relaunched worker carries on with the classes and pairs left.
struct PlanVerification {
    // Every verification handed over so far, in order; Verifications[i] is
    // the pair Doublons[Debut + i].
    std::vector<VerificationPrevue> Verifications;
    // Index in Doublons of the pair of Verifications[0]; -1 until the plan
    // is prepared.
    int32_t Debut = -1;
    bool PremiersLus = false;
    // The key classes of two members or more, in the order of their second
    // member (the order their first pair was made in).
    std::vector<int32_t> Classes;
    // For every key class, its place in Classes (-1 for a single file).
    std::vector<int32_t> PlaceDe;
    std::vector<IssueClasse> Issues;
    // The next file whose pair of round 0 is handed over; then the later
    // rounds, all at once, once every class is done.
    int32_t ProchainFichier = 0;
    bool Complet = false;

    void Vider() { *this = PlanVerification{}; }
};
