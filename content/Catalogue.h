#pragma once

#include "SurahContent.h"

#include <span>

namespace vornika {

// Every content set, for the build tools and the tests; a program links only its own.
std::span<const SurahContent *const> allContentSets();

// The content set with this title, or null.
const SurahContent *contentSetByTitle(std::u16string_view title);

} // namespace vornika
