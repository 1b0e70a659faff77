// The catalogue data: the records exactly as the game stores them, and each kind's sprite and size.
#include "park/catalogue.h"

#include <array>
#include <stdexcept>
#include <string>

#include "state/text.h"
#include "state/translatable.h"

namespace mirandel {

namespace {

// The records as the game stores them, cut by character position, are built from these: cost in 万 in six
// digits, the name (a field of 10 characters) and the description's lines (fields of 14). Names and
// descriptions (lines joined by a line break) are marked for the screens to translate.
struct Entry {
    // Six ASCII digits counting 万, that is units of 10,000 yen: facilityCost reads "000145" as 145
    // and returns 1,450,000 yen.
    std::string_view cost;
    // recordOf pads the name with blanks to kNameChars characters, counted by charCount rather
    // than in bytes.
    std::string_view name;
    // Up to three lines joined by '\n', each padded to kLineChars except the last. It is empty for
    // the restaurant and shop kinds, whose records then end right after the padded name.
    std::string_view description;
};
// clang-format off
constexpr std::array<Entry, kKindCount> kEntries = {{
    // TRANSLATORS: facility names (a field of 10 characters) and descriptions: at most three lines,
    // separated by line breaks, each inside the information card (x 286..476 at 9 points).
    {"000010", N_("道路"), N_("お客様が通る道\n門からアトラクションに道を\nつなげる必要があります")},  // 1
    {"000022", N_("木"), N_("自然パーツの一つ")},  // 2
    {"000020", N_("池"), N_("自然パーツの一つ")},  // 3
    {"000030", N_("花"), N_("自然パーツの一つ")},  // 4
    {"000055", N_("トイレ"), N_("これがないとお客様は嫌がり、\n再来園してくれなくなります")},  // 5
    {"000100", N_("ハンバーガー屋"), ""},  // 6
    {"000100", N_("キャラクターグッズ屋"), ""},  // 7
    {"000050", N_("城"), N_("シンボルとして\n集客効果があります")},  // 8
    {"000130", N_("キャッスルツアー"), N_("城内を歩いて探検する\nＬ３アトラクションです\nシンボル効果もあり")},  // 9
    {"000100", N_("洋食屋（定食）"), ""},  // 10
    {"000100", N_("菓子詰合せ店"), ""},  // 11
    {"000100", N_("和食屋（寿司）"), ""},  // 12
    {"000100", N_("高価特産物店"), ""},  // 13
    {"000040", N_("占いの館"), N_("手相、姓名判断により\n運勢を占ってもらいます")},  // 14
    {"000043", N_("お化け屋敷"), N_("恐いお化けやモンスターが\nいっぱいでる中、\nゴールを目指します")},  // 15
    {"000046", N_("迷路"), N_("中を歩き回り、早く出口を\nめざすアトラクションです")},  // 16
    {"000050", N_("ゲームコーナー"), N_("様々なコンピューターゲームが\nそろっています")},  // 17
    {"000053", N_("忍者屋敷"), N_("隠し扉など様々な仕掛けのある\n屋敷を探検します")},  // 18
    {"000056", N_("トップスインガー"), N_("足の力で動かし、回転させる\n乗り物です")},  // 19
    {"000063", N_("釣り堀"), N_("のんびりと釣りを楽しめます\n自然パーツとしての効果もあり")},  // 20
    {"000060", N_("アスレチック"), N_("体にいい遊具コーナーです")},  // 21
    {"000063", N_("スワンボート"), N_("足こぎボートで池をまわります\n自然パーツとしての効果もあり")},  // 22
    {"000063", N_("パターゴルフ"), N_("９ホール回ります")},  // 23
    {"000140", N_("逆バンジー"), N_("地上からゴムのちからで空中に\n飛び出します")},  // 24
    {"000145", N_("メリーゴーランド"), N_("ポピュラーな乗り物です\n小さな子供に人気です")},  // 25
    {"000150", N_("コーヒーカップ"), N_("ポピュラーな乗り物です\n乗りすぎると目が回ります")},  // 26
    {"000155", N_("マッドマウス"), N_("くるくると素早く動きまくる\nコースターです")},  // 27
    {"000160", N_("ガイドツアー"), N_("ガイドに従い、最良の結末の\nゴールを歩いて目指します")},  // 28
    {"000165", N_("ウェーブスウィング"), N_("大型の空中ブランコです")},  // 29
    {"000170", N_("３Ｄシアター"), N_("迫力の３Ｄ映像を楽しむ\n劇場です")},  // 30
    {"000170", N_("スカイサークル"), N_("足でこぎながら、空中にある\n線路を一周します")},  // 31
    {"000180", N_("ボブスレー"), N_("山頂からそりで滑り降ります\n自然パーツとしての効果もあり")},  // 32
    {"000250", N_("ショースペース"), N_("キャラクターやぬいぐるみ等の\nショーを実施します")},  // 33
    {"000300", N_("観覧車"), N_("ポピュラーな乗り物です\nカップルに最適の乗り物です")},  // 34
    {"000310", N_("バイキング"), N_("揺れる船型のポピュラーな\n乗り物です")},  // 35
    {"000330", N_("スペースシップ"), N_("くるくると空中を回転する\nロケットの乗り物です")},  // 36
    {"000340", N_("シューティングライド"), N_("的にレーザーを当てながら\n得点をあげていく乗り物です")},  // 37
    {"000360", N_("フリーフォール"), N_("一気に上昇し、垂直に落ちる\n乗り物です")},  // 38
    {"000370", N_("フライングカーペット"), N_("ぐるんぐるんと縦回転する\n乗り物です")},  // 39
    {"000380", N_("トップスピン"), N_("さかさまになったり回転したり\n立って乗る乗り物です")},  // 40
    {"000400", N_("ルーピングシップ"), N_("回転するバイキングです")},  // 41
    {"000420", N_("最後のダンジョン"), N_("ヒーローになり、モンスターの\nボスを倒しに探検する\nアトラクションです")},  // 42
    {"000450", N_("ゴーカート"), N_("ポピュラーな乗り物です\n子供に人気があります")},  // 43
    {"000550", N_("ジェットコースター"), N_("ポピュラーな乗り物です\n普通のコースターです")},  // 44
    {"000600", N_("スペースコースター"), N_("暗闇の中を疾走する\n室内コースターです")},  // 45
    {"000650", N_("ウォーターコースター"), N_("水の流れにのりながら進む\nコースターです")},  // 46
    {"000700", N_("ループコースター"), N_("高速スタートと宙返りがうりの\nコースターです")},  // 47
    {"000750", N_("ジャングルグルグル"), N_("ジャングルの中を船で\n冒険しながら一周します\n自然パーツとしての効果もあり")},  // 48
    {"000800", N_("スパイラルループ"), N_("宙返り、らせん回転を\n中心としたマニア向けの\nゲロ度満点コースターです")},  // 49
    {"000850", N_("サブマリンコースター"), N_("水中も疾走するという\n世界初のコースターです")},  // 50
    {"000850", N_("ドラゴンコースター"), N_("ドラゴンの体内を、たくさんの\nモンスターを避けながら\n疾走するコースターです")},  // 51
    {"001000", N_("大劇場"), N_("大規模なショーや\nコンサートを行います")},  // 52
    {"001200", N_("大観覧車"), N_("通常の観覧車の３倍の\n高さがあります")},  // 53
    {"001500", N_("スーパーコースター"), N_("世界一の距離を誇る木製の\nコースターです")},  // 54
    {"002000", N_("ラストレジェンド"), N_("炎と洪水がすごい\nドラマ仕立てのショーです")},  // 55
    {"002500", N_("パオズキャッスル"), N_("パオ君を捜す冒険をする\nＬ５アトラクションです\nシンボル効果もあり")},  // 56
    {"003000", N_("ビッグスペクタル"), N_("花火と大音響がうりの\nスペクタルショーです")},  // 57
}};

// Sprite column and row, footprint, level, development stage needed.
constexpr std::array<KindInfo, kKindCount> kKinds = {{
    {3, 0, Footprint(0), 0, 0},  // 1
    {4, 0, Footprint(0), 0, 0},  // 2
    {5, 0, Footprint(0), 0, 0},  // 3
    {0, 1, Footprint(0), 0, 0},  // 4
    {1, 1, Footprint(0), 0, 0},  // 5
    {2, 1, Footprint(0), 0, 0},  // 6
    {3, 1, Footprint(0), 0, 0},  // 7
    {4, 1, Footprint(0), 0, 0},  // 8
    {4, 9, Footprint(2), 3, 5},  // 9
    {2, 1, Footprint(0), 0, 0},  // 10
    {3, 1, Footprint(0), 0, 0},  // 11
    {2, 1, Footprint(0), 0, 0},  // 12
    {3, 1, Footprint(0), 0, 0},  // 13
    {5, 1, Footprint(0), 1, 0},  // 14
    {0, 2, Footprint(0), 1, 0},  // 15
    {1, 2, Footprint(0), 1, 0},  // 16
    {2, 2, Footprint(0), 1, 0},  // 17
    {3, 2, Footprint(0), 1, 0},  // 18
    {4, 2, Footprint(0), 1, 0},  // 19
    {5, 2, Footprint(0), 1, 0},  // 20
    {4, 5, Footprint(1), 1, 0},  // 21
    {0, 6, Footprint(1), 1, 0},  // 22
    {2, 6, Footprint(1), 1, 0},  // 23
    {0, 3, Footprint(0), 2, 0},  // 24
    {1, 3, Footprint(0), 2, 0},  // 25
    {2, 3, Footprint(0), 2, 0},  // 26
    {3, 3, Footprint(0), 2, 0},  // 27
    {4, 3, Footprint(0), 2, 0},  // 28
    {5, 3, Footprint(0), 2, 0},  // 29
    {0, 4, Footprint(0), 2, 0},  // 30
    {4, 6, Footprint(1), 2, 0},  // 31
    {0, 7, Footprint(1), 2, 0},  // 32
    {2, 7, Footprint(1), 2, 0},  // 33
    {1, 4, Footprint(0), 3, 0},  // 34
    {2, 4, Footprint(0), 3, 0},  // 35
    {3, 4, Footprint(0), 3, 0},  // 36
    {4, 4, Footprint(0), 3, 0},  // 37
    {5, 4, Footprint(0), 3, 0},  // 38
    {0, 5, Footprint(0), 3, 0},  // 39
    {1, 5, Footprint(0), 3, 0},  // 40
    {2, 5, Footprint(0), 3, 0},  // 41
    {3, 5, Footprint(0), 3, 1},  // 42
    {4, 7, Footprint(1), 3, 2},  // 43
    {0, 8, Footprint(1), 4, 0},  // 44
    {2, 8, Footprint(1), 4, 0},  // 45
    {4, 8, Footprint(1), 4, 0},  // 46
    {0, 9, Footprint(1), 4, 0},  // 47
    {2, 9, Footprint(1), 4, 0},  // 48
    {0, 10, Footprint(1), 4, 0},  // 49
    {2, 10, Footprint(1), 4, 3},  // 50
    {0, 15, Footprint(1), 4, 4},  // 51
    {4, 13, Footprint(2), 4, 6},  // 52
    {0, 11, Footprint(2), 5, 0},  // 53
    {2, 11, Footprint(2), 5, 0},  // 54
    {4, 11, Footprint(2), 5, 7},  // 55
    {0, 13, Footprint(2), 5, 8},  // 56
    {2, 13, Footprint(2), 5, 9},  // 57
}};
// clang-format on

void checkKind(int kind) {
    // Kinds run from 1 to kKindCount. Anything else throws before a table is indexed, so
    // facilityRecord, facilityCost and kindInfo never read outside kEntries or kKinds.
    if (kind < 1 || kind > kKindCount) throw UnknownKindError("facility kind " + std::to_string(kind));
}

// Field widths are in characters, not bytes. The six cost digits plus ten name characters put the
// first description line after character 16 of the record.
constexpr std::size_t kNameChars = 10;
constexpr std::size_t kLineChars = 14;

// The stored record: the name padded with blanks to its width, every line but the last to its own.
std::string recordOf(const Entry& e) {
    // Example: kind 2 becomes "000022", then "木" and nine blanks, then "自然パーツの一つ" unpadded,
    // because it is the only and so the last line.
    std::string r(e.cost);
    r += e.name;
    for (std::size_t c = charCount(e.name); c < kNameChars; ++c) r += ' ';
    if (e.description.empty()) return r;
    std::string_view rest = e.description;
    for (;;) {
        // When no break is left, br is npos, substr takes the rest of the text, and the return
        // just below ends the record with no padding.
        const std::size_t br = rest.find('\n');
        const std::string_view line = rest.substr(0, br);
        r += line;
        if (br == std::string_view::npos) return r;
        // Only a line followed by another is padded, so line k always starts 16 + 14·(k−1)
        // characters in, where recordLine expects it.
        for (std::size_t c = charCount(line); c < kLineChars; ++c) r += ' ';
        rest.remove_prefix(br + 1);
    }
}

}  // namespace

std::string_view facilityRecord(int kind) {
    checkKind(kind);
    // Built once, on the first valid call. The returned string_views point into this static array
    // and stay valid for the rest of the program.
    static const std::array<std::string, kKindCount> records = [] {
        std::array<std::string, kKindCount> r;
        for (std::size_t i = 0; i < kKindCount; ++i) r[i] = recordOf(kEntries[i]);
        return r;
    }();
    // Kinds start at 1 and the array at 0.
    return records[static_cast<std::size_t>(kind - 1)];
}

// Kept in the same layout as a facility record, so recordName, trimmedName and recordDescription
// read it like any kind's record.
std::string_view restaurantGroupRecord() {
    static const std::string record =
        recordOf({"000100", N_("レストラン"), N_("３種類あります\n収入源の一つです")});
    return record;
}
std::string_view shopGroupRecord() {
    static const std::string record =
        recordOf({"000100", N_("みやげ屋"), N_("３種類あります\n収入源の一つです")});
    return record;
}

// Positions count from 1: the cost takes characters 1–6, so the name field is characters 7–16,
// trailing blanks included.
std::string recordName(std::string_view record) {
    return midChars(record, 7, 10);
}
std::string recordLine(std::string_view record, int line) {
    return midChars(record, kNameChars + 7 + kLineChars * static_cast<std::size_t>(line - 1), kLineChars);
}

std::string trimmedName(std::string_view record) {
    std::string name = recordName(record);
    // An all-blank name makes find_last_not_of return npos, and npos + 1 wraps to 0, so the whole
    // string is erased and the result is empty.
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

std::string recordDescription(std::string_view record) {
    std::string d;
    // Stops at the first line that is blank after trimming. A two-line description gives
    // "line1\nline2", with the padding removed and no trailing break.
    for (int line = 1; line <= 3; ++line) {
        std::string l = recordLine(record, line);
        l.erase(l.find_last_not_of(' ') + 1);
        if (l.empty()) break;
        if (line > 1) d += '\n';
        d += l;
    }
    return d;
}

Currency facilityCost(int kind) {
    // The digits are not checked; each character is taken as c − '0'. A kind outside the range
    // throws inside facilityRecord first.
    std::string_view cost = facilityRecord(kind).substr(0, 6);
    std::int64_t units = 0;
    for (char c : cost) units = units * 10 + (c - '0');
    return Currency::fromYen(units * 10'000);
}

const KindInfo& kindInfo(int kind) {
    // Same bound as facilityRecord, so the returned reference is always into kKinds.
    checkKind(kind);
    return kKinds[kind - 1];
}

Footprint footprintOf(int kind) {
    // Decides from the kind number alone, not from kKinds. Kinds 9 and 52–57 are two by two,
    // matching the table's Footprint(2). Kinds 21–23, 31–33 and 43–51 are two wide, matching
    // Footprint(1). Everything else, such as 42, is one cell.
    if (kind > 51 || kind == 9) return kTwoByTwo;
    if (kind > 42 || (kind > 20 && kind < 24) || (kind > 30 && kind < 34)) return kTwoWide;
    return kOneCell;
}

// An odd tilePart moves x one cell left, and a code of 120 or more moves y one cell up. A code of
// 120 or more whose part is odd, at (5, 5), gives (4, 4). An even part below 120 leaves the cell
// unchanged.
Cell tileAnchor(int code, int x, int y) {
    return {tilePart(code) % 2 == 1 ? x - 1 : x, code >= 120 ? y - 1 : y};
}

}  // namespace mirandel
