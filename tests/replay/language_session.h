// The translations' test tools: catalogs compiled for a test from a few entries, a guard that gives the
// process back its Japanese and its environment, and the fit checker that measures every translated text
// where the game prints it, with a tour that draws every text of every table at its drawing site.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "control/entry_points.h"
#include "frontends/common/language.h"
#include "park/catalogue.h"
#include "screens/collection_screen.h"
#include "screens/consultant.h"
#include "screens/event_chooser.h"
#include "screens/finance_screen.h"
#include "screens/give_up_screen.h"
#include "screens/help_screen.h"
#include "screens/inspection_screen.h"
#include "screens/meeting_screen.h"
#include "screens/name_entry_screen.h"
#include "screens/placement_menu_screen.h"
#include "screens/ranking_screen.h"
#include "screens/save_menu_screen.h"
#include "screens/story_dialogue.h"
#include "screens/story_screen.h"
#include "screens/survey_screen.h"
#include "screens/trading_screen.h"
#include "screens/type_choice_screen.h"
#include "sim/events.h"
#include "sim/incidents.h"
#include "state/ui_mode.h"
#include "story/story_goal.h"
#include "ui/draw.h"
#include "ui/game.h"
#include "ui/main_menu.h"
#include "ui/money_display.h"
#include "ui/monthly_report.h"
#include "ui/note.h"
#include "ui/park_loading_view.h"
#include "ui/title_menu.h"
#include "ui/translate.h"

namespace mirandel::testing {

// Writes a catalog of the entries (msgid, msgstr) for the language under dir, as the build compiles
// po/<lang>.po; false when msgfmt is missing or refuses it.
inline bool compileCatalog(const std::filesystem::path& dir, const std::string& lang,
                           const std::vector<std::pair<std::string, std::string>>& entries) {
    const std::filesystem::path messages = dir / lang / "LC_MESSAGES";
    std::filesystem::create_directories(messages);
    const auto quoted = [](const std::string& s) {
        std::string q = "\"";
        for (char c : s) {
            if (c == '"' || c == '\\') q += '\\';
            if (c == '\n') {
                q += "\\n";
                continue;
            }
            q += c;
        }
        return q + "\"";
    };
    const std::filesystem::path po = dir / (lang + ".po");
    {
        std::ofstream out(po, std::ios::binary);
        out << "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n";
        for (const auto& [id, str] : entries)
            out << "\nmsgid " << quoted(id) << "\nmsgstr " << quoted(str) << "\n";
    }
    const std::string command =
        "msgfmt -o '" + (messages / "mirandel.mo").string() + "' '" + po.string() + "' 2>/dev/null";
    return std::system(command.c_str()) == 0;
}

// Gives the process back the environment's language variables and Japanese when the test ends, so the
// tests after it see the game as it always is.
class LanguageGuard {
  public:
    LanguageGuard() {
        for (const char* name : kNames)
            if (const char* v = std::getenv(name)) saved_[name] = v;
    }
    ~LanguageGuard() {
        for (const char* name : kNames) {
            const auto it = saved_.find(name);
            if (it == saved_.end())
                unsetenv(name);
            else
                setenv(name, it->second.c_str(), 1);
        }
        chooseLanguage("ja");
    }
    LanguageGuard(const LanguageGuard&) = delete;
    LanguageGuard& operator=(const LanguageGuard&) = delete;
    // Only these variables set, as given ("" leaves one unset).
    void environment(const char* language, const char* lcAll, const char* lcMessages, const char* lang) {
        const char* values[] = {language, lcAll, lcMessages, lang};
        for (std::size_t i = 0; i < std::size(kNames); ++i)
            if (*values[i] == '\0')
                unsetenv(kNames[i]);
            else
                setenv(kNames[i], values[i], 1);
    }

  private:
    static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::map<std::string, std::string> saved_;
};

// A translated text printed past its box. The box is the right edge the drawing site gives, and where it
// gives none the side panel's boxes (they end at x 142) or the edge of the map.
struct Misfit {
    std::string msgid;
    std::string text;
    int x;
    int points;
    int boxRight;
};

class FitChecker : public PrintWatcher, public TranslationWatcher {
  public:
    explicit FitChecker(Game& g) : g_(g) {
        watchPrints(this);
        watchTranslations(this);
    }
    ~FitChecker() override {
        watchPrints(nullptr);
        watchTranslations(nullptr);
    }
    FitChecker(const FitChecker&) = delete;
    FitChecker& operator=(const FitChecker&) = delete;

    void translated(std::string_view msgid, const std::string& text) override {
        if (text != msgid) msgidOf_[text] = std::string(msgid);
    }
    void printed(Surface& s, int x, std::string_view text, int rightEdge) override {
        const auto it = msgidOf_.find(std::string(text));
        if (it == msgidOf_.end()) return;
        measured_.insert(it->second);
        const int box = std::min(rightEdge, &s == &g_.surf.P2 ? kPanelBoxRight : s.img.w - 1);
        if (!textFits(s, x, text, box)) misfits_.push_back({it->second, it->first, x, s.text.sizePt, box});
    }

    const std::vector<Misfit>& misfits() const { return misfits_; }
    const std::set<std::string>& measured() const { return measured_; }

  private:
    static constexpr int kPanelBoxRight = 142;
    Game& g_;
    std::map<std::string, std::string> msgidOf_;
    std::set<std::string> measured_;
    std::vector<Misfit> misfits_;
};

// Draws every screen, and every entry of every table at the place the game draws it: the facilities'
// cards, the events in the chooser and on the month's figures, the incidents, the advice, every survey
// remark, the rival parks, the story's dialogues and goals, the menus, boxes and messages.
inline void drawEveryText(Game& g) {
    GameState& s = g.s;
    // The title with a game to continue, under a name of eight wide characters after twenty years.
    g.resumeOffer = ResumePoint{};
    g.resumeOffer->name = "ミランデル遊園地";
    g.resumeOffer->park.monthsElapsed = 239;
    drawTitleMenu(g);
    g.resumeOffer.reset();
    drawTitleMenu(g);
    const std::string second = s.slotLabels[1];
    s.slotLabels[1] = "データ なし";  // a slot whose file could not be read
    drawTitleMenu(g);
    s.slotLabels[1] = second;
    openCollection(g);
    openNameEntry(g);
    nameEntryClick(g, 115, 148);  // the Latin page's key
    s.uiMode = mode::kMainMenu;
    drawMainMenu(g);
    drawHeader(g);
    drawStatus(g);
    for (const char* label : {"ＮＥＷ", "ﾃﾞｰﾀ１", "ﾃﾞｰﾀ？"}) drawDataLabel(g, label);
    drawMonthlyReport(g);
    s.selection = 1;
    for (int tab = mode::kFirstTab; tab <= mode::kOtherTab; ++tab) {
        s.uiMode = static_cast<Byte>(tab);
        showPlacementTab(g);
    }
    for (int kind = 1; kind <= kKindCount; ++kind) {
        s.uiMode = kind == kinds::kRestaurant || kind == kinds::kShop ? mode::kOtherTab : mode::kFirstTab;
        s.selection = static_cast<Byte>(kind);
        showKindChoice(g, true);
    }
    s.monthsElapsed = 200;  // every type offered
    for (int kind : {int(kinds::kRestaurant), int(kinds::kShop)}) {
        s.tileMap[5][5] = static_cast<Byte>(kind);
        openTypeChoice(g, {5, 5});
    }
    for (int kind : {int(kinds::kRestaurant), int(kinds::kShop), 15}) {
        s.uiMode = mode::kMainMenu;
        s.tileMap[5][5] = static_cast<Byte>(kind);
        openInspection(g, 5, 5);
    }
    s.tileMap[5][5] = 0;
    s.uiMode = mode::kMainMenu;
    openNameEntry(g);  // a rename
    s.slotLabels[3] = "ABCDEFGH";
    s.uiMode = mode::kMainMenu;
    openMeeting(g);
    for (int e = 1; e <= kEventCount; ++e) {
        s.parkFlags[3] = static_cast<Byte>(e);
        s.parkFlags[4] = static_cast<Byte>(e % kEventCount + 1);
        drawEventChooser(g);
    }
    openFinanceReport(g);
    for (int r = 0; r <= 255; ++r) {
        s.surveyScore.fill(static_cast<Byte>(r));
        s.attractionCount = static_cast<Byte>(r);
        openSurvey(g);
    }
    for (int n = 1; n <= kAdviceEntries; ++n) showAdvice(g, n);
    s.uiMode = mode::kMainMenu;
    drawSaveLoadMenu(g);
    openRankingDisplay(g);
    for (std::size_t r = 0; r < s.parkStats[0].size(); ++r) s.parkStats[0][r] = static_cast<short>(r);
    showYearRanking(g);
    showYearlyHistory(g);
    showFileMessage(g, "データがありません。");
    showFileMessage(g, "セーブできませんでした。");
    for (int stage = 1; stage <= 3; ++stage) showStageIntro(g, stage);
    showStoryFailure(g);
    showStoryCleared(g);
    for (int mode = 1; mode <= 4; ++mode)
        for (int reach = 1; reach <= 3; ++reach) {
            s.gameMode = static_cast<Byte>(mode);
            s.storyProgress = static_cast<Byte>(reach);
            showStoryGoal(g);
            drawHeader(g);
        }
    showEnding(g);
    setFontSize(g.surf.P1, 9);  // as the title's way back into a game sets it
    TradingView view(g);
    view.showTradingState();
    view.showWaitingBox();
    view.showFiguresFrame();
    for (int e = 0; e <= kEventCount; ++e) {
        MonthFigures f;
        lookupEvent(e, f.eventRecord);
        view.showMonthFigures(f);
    }
    view.showTradingButtons();
    s.devInvested = 800;  // enough for every stage: back in construction, the new stage is announced
    s.devMonths = 200;
    s.devStage = 0;
    goToConstruction(g);
    view.showEndOfOperation();
    view.announceRanking();
    s.slotLabels[3] = "ABCDEFGH";
    for (int n = 1; n <= incident::kCatastrophe; ++n) {
        s.incident = static_cast<Byte>(n);
        const std::string message = incidentMessage(s);
        if (message.empty()) continue;
        view.showIncident(message);
        view.showBankruptcy(message);
    }
    s.incident = 0;
    drawHelpPage(g);
    // The notes over the map and the question before giving up, each where the game draws it.
    for (const char* note :
         {"最初のランキングは、１年目の終わりに発表されます。", "アトラクションがないので、営業できません。",
          "入園料が０円なので、営業できません。", "アトラクションの料金が全て０円なので、営業できません。",
          "名前は８文字までです。", "名前を入力して下さい。", "スタッフは、それぞれ１００人までです。"})
        showNote(g, tr(note), tr(stageGoal(1)));
    showNote(g, trFill("データ%sにセーブしました。", {"3"}));
    for (KeyNote k :
         {KeyNote::kScreenshotSaved, KeyNote::kScreenshotFailed, KeyNote::kMusicOn, KeyNote::kMusicOff})
        noteKey(g, k);
    clearNote(g);
    s.uiMode = mode::kMainMenu;
    openGiveUpDialog(g);
    cancelGiveUpDialog(g);
}

}  // namespace mirandel::testing
