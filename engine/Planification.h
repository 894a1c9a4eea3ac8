#pragma once

#include "engine/ContexteTravail.h"

// Works out, once pairing is over, every pair the content comparison of the
// search verifies and in which order: the pairs of the pairing stage, each
// pair found different followed up with the next candidate of its second
// file, the pairs taken in creation order. Only the verifications that
// change something are kept (PlanVerification); they are appended to
// Doublons in their order, and the files whose candidates all differed are
// counted unique.
//
// Two shortcuts make this fast without changing a result:
// - the files of a key class are read once for fingerprints of their first
//   and last compared blocks (and of the whole compared region in crowded
//   classes); different fingerprints prove two files differ, equal ones are
//   always confirmed by comparing the bytes;
// - in a class where every file can be opened, the round in which each file
//   meets the first file of its content follows from one pass over the
//   class, so the long chains of files that all differ are never walked.
//   With an unreadable file the chains are followed pair by pair.
// The order of the search is the one it has when pairing keeps up with the
// verification: a pair found different is followed up before the next pair
// is verified.
//
// False when the search was stopped meanwhile.
[[nodiscard]] bool EtablirPlan(const ContexteTravail& contexte);
