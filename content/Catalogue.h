#pragma once

#include "SurahContent.h"

#include <span>

namespace vornika {

// The content sets of the further deliverables, one unit each.
extern const SurahContent kHembrol;
extern const SurahContent kIvrendo;
extern const SurahContent kDovelin;
extern const SurahContent kPavenor;
extern const SurahContent kUlmarin;
extern const SurahContent kBrenvola;
extern const SurahContent kOrsanel;
extern const SurahContent kFiderna;
extern const SurahContent kLomberi;
extern const SurahContent kQuinsara;
extern const SurahContent kVaselund;
extern const SurahContent kPeldora;

// Every content set, for the build tools and the tests; a program links only its own.
std::span<const SurahContent *const> allContentSets();

// The content set with this title, or null.
const SurahContent *contentSetByTitle(std::u16string_view title);

} // namespace vornika
