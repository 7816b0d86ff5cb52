/*
 * Gathers every content set into one array and looks sets up by title by scanning that array in
 * order.
 */
#include "Catalogue.h"

namespace vornika {

namespace {
constexpr const SurahContent *kAll[] = {
    &kWendalo,
    &kHembrol,
    &kIvrendo,
    &kDovelin,
    &kPavenor,
    &kUlmarin,
    &kBrenvola,
    &kOrsanel,
    &kFiderna,
    &kLomberi,
    &kQuinsara,
    &kVaselund,
    &kPeldora,
};
} // namespace

std::span<const SurahContent *const> allContentSets() { return kAll; }

// Returns the first match in kAll order, so with duplicate titles the earlier entry wins. An
// unknown title returns null.
const SurahContent *contentSetByTitle(std::u16string_view title)
{
    for (const SurahContent *content : kAll)
        if (content->title == title)
            return content;
    return nullptr;
}

} // namespace vornika
