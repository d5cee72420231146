/*
 * Maps the system language to a column of the eight-entry text tables and copies that entry out,
 * asking for the language again on each call.
 */
#include "game/campaign/CampaignTexts.h"

#include "engine/services/Application.h"

std::size_t CampaignTexts::LanguageIndex() {
    switch (Application::systemLanguage()) {
        case SystemLanguage::French:
            return 1;
        case SystemLanguage::Italian:
            return 2;
        case SystemLanguage::German:
            return 3;
        case SystemLanguage::Spanish:
            return 4;
        case SystemLanguage::Portuguese:
            return 5;
        case SystemLanguage::Russian:
            return 6;
        case SystemLanguage::ChineseSimplified:
            return 7;
        default:
            return 0;
    }
}

std::string CampaignTexts::Pick(const CampaignText& text) {
    // Returns an owned copy, so callers can append to it.
    return std::string(text[LanguageIndex()]);
}
