#pragma once

#include <array>
#include <string>
#include <string_view>

// One player-facing text of the campaign in its eight languages, in the order English, French, Italian,
// German, Spanish, Portuguese, Russian and Simplified Chinese.
using CampaignText = std::array<std::string_view, 8>;

// Picks the campaign's texts in the system language; every language the campaign does not speak reads
// English.
class CampaignTexts {
  public:
    static std::string Pick(const CampaignText& text);
    // 0 (English) to 7 (Simplified Chinese), the index into a CampaignText.
    static std::size_t LanguageIndex();
};
