// The customer survey (uiMode 32): what the customers said about last month, one remark per topic, chosen
// from the month's ratings. The screen takes no presses of its own; the back button leaves it.
#pragma once

#include <array>
#include <string_view>

#include "ui/game.h"
#include "ui/screen.h"

namespace mirandel {

// The topics in the order of the screen's lines.
enum class SurveyTopic {
    kAdmissionFee,     // surveyScore[6]
    kAttractionCount,  // attractionCount
    kVariety,          // surveyScore[1]
    kPrices,           // surveyScore[7]
    kEvent,            // surveyScore[0]
    kToilets,          // surveyScore[2]
    kCleanliness,      // surveyScore[3]
    kSafety,           // surveyScore[4]
    kNature,           // surveyScore[5]
};
constexpr std::size_t kSurveyTopics = 9;

// The remark for a rating of the topic; empty for a rating the month never gives (a damaged park's), whose
// line then stays blank.
std::string_view surveyRemark(SurveyTopic topic, int rating);
// The remarks the screen prints for the state's ratings, in the order of its lines.
std::array<std::string_view, kSurveyTopics> surveyRemarks(const GameState& s);

// The main menu's "お客様アンケート".
void openSurvey(Game& g);

extern const Screen kSurveyScreen;

}  // namespace mirandel
