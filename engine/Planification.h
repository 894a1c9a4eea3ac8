#pragma once

#include "engine/ContexteTravail.h"

#include <functional>

// Works out, once pairing is over, every pair the content comparison of the
// search verifies and in which order: the pairs of the pairing stage, each
// pair found different followed up with the next candidate of its second
// file, the pairs taken in creation order. Only the verifications that
// change something are kept (PlanVerification); they are appended to
// Doublons in their order, and the files whose candidates all differed are
// counted unique.
//
// Key classes are planned in the order of their first pair, and what that
// order allows is appended as soon as it is known, `enregistrer` being
// called after each such step: the pairs of the pairing stage come in the
// order of their second file, so their outcomes follow the classes done;
// the follow-ups, which come after all of them, wait for the last class.
// Rows and counters thus grow while files are read, and a stop keeps them.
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
[[nodiscard]] bool EtablirPlan(const ContexteTravail& contexte,
                               const std::function<void()>& enregistrer);
