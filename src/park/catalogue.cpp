// The catalogue data: the records exactly as the game stores them, and each kind's sprite and size.
#include "park/catalogue.h"

#include <array>
#include <stdexcept>

#include "state/text.h"

namespace mirandel {

namespace {

// Fixed-width records; the blanks are part of the fields.
// clang-format off
constexpr std::array<std::string_view, kKindCount> kRecords = {
    "000010道路        お客様が通る道       門からアトラクションに道を つなげる必要があります",  // 1
    "000022木         自然パーツの一つ",  // 2
    "000020池         自然パーツの一つ",  // 3
    "000030花         自然パーツの一つ",  // 4
    "000055トイレ       これがないとお客様は嫌がり、再来園してくれなくなります",  // 5
    "000100ハンバーガー屋   ",  // 6
    "000100キャラクターグッズ屋",  // 7
    "000050城         シンボルとして       集客効果があります",  // 8
    "000130キャッスルツアー  城内を歩いて探検する    Ｌ３アトラクションです   シンボル効果もあり",  // 9
    "000100洋食屋（定食）    ",  // 10
    "000100菓子詰合せ店    ",  // 11
    "000100和食屋（寿司）    ",  // 12
    "000100高価特産物店    ",  // 13
    "000040占いの館      手相、姓名判断により    運勢を占ってもらいます",  // 14
    "000043お化け屋敷     恐いお化けやモンスターが  いっぱいでる中、      ゴールを目指します",  // 15
    "000046迷路        中を歩き回り、早く出口を  めざすアトラクションです",  // 16
    "000050ゲームコーナー   様々なコンピューターゲームがそろっています",  // 17
    "000053忍者屋敷      隠し扉など様々な仕掛けのある屋敷を探検します",  // 18
    "000056トップスインガー  足の力で動かし、回転させる 乗り物です",  // 19
    "000063釣り堀       のんびりと釣りを楽しめます 自然パーツとしての効果もあり",  // 20
    "000060アスレチック    体にいい遊具コーナーです",  // 21
    "000063スワンボート    足こぎボートで池をまわります自然パーツとしての効果もあり",  // 22
    "000063パターゴルフ    ９ホール回ります",  // 23
    "000140逆バンジー     地上からゴムのちからで空中に飛び出します",  // 24
    "000145メリーゴーランド  ポピュラーな乗り物です   小さな子供に人気です",  // 25
    "000150コーヒーカップ   ポピュラーな乗り物です   乗りすぎると目が回ります",  // 26
    "000155マッドマウス    くるくると素早く動きまくる コースターです",  // 27
    "000160ガイドツアー    ガイドに従い、最良の結末の ゴールを歩いて目指します",  // 28
    "000165ウェーブスウィング 大型の空中ブランコです",  // 29
    "000170３Ｄシアター    迫力の３Ｄ映像を楽しむ   劇場です",  // 30
    "000170スカイサークル   足でこぎながら、空中にある 線路を一周します",  // 31
    "000180ボブスレー     山頂からそりで滑り降ります 自然パーツとしての効果もあり",  // 32
    "000250ショースペース   キャラクターやぬいぐるみ等のショーを実施します",  // 33
    "000300観覧車       ポピュラーな乗り物です   カップルに最適の乗り物です",  // 34
    "000310バイキング     揺れる船型のポピュラーな  乗り物です",  // 35
    "000330スペースシップ   くるくると空中を回転する  ロケットの乗り物です",  // 36
    "000340シューティングライド的にレーザーを当てながら  得点をあげていく乗り物です",  // 37
    "000360フリーフォール   一気に上昇し、垂直に落ちる 乗り物です",  // 38
    "000370フライングカーペットぐるんぐるんと縦回転する  乗り物です",  // 39
    "000380トップスピン    さかさまになったり回転したり立って乗る乗り物です",  // 40
    "000400ルーピングシップ  回転するバイキングです",  // 41
    "000420最後のダンジョン  ヒーローになり、モンスターのボスを倒しに探検する    アトラクションです",  // 42
    "000450ゴーカート     ポピュラーな乗り物です   子供に人気があります",  // 43
    "000550ジェットコースター ポピュラーな乗り物です   普通のコースターです",  // 44
    "000600スペースコースター 暗闇の中を疾走する     室内コースターです",  // 45
    "000650ウォーターコースター水の流れにのりながら進む  コースターです",  // 46
    "000700ループコースター  高速スタートと宙返りがうりのコースターです",  // 47
    "000750ジャングルグルグル ジャングルの中を船で    冒険しながら一周します   自然パーツとしての効果もあり",  // 48
    "000800スパイラルループ  宙返り、らせん回転を    中心としたマニア向けの   ゲロ度満点コースターです",  // 49
    "000850サブマリンコースター水中も疾走するという    世界初のコースターです",  // 50
    "000850ドラゴンコースター ドラゴンの体内を、たくさんのモンスターを避けながら   疾走するコースターです",  // 51
    "001000大劇場       大規模なショーや      コンサートを行います",  // 52
    "001200大観覧車      通常の観覧車の３倍の    高さがあります",  // 53
    "001500スーパーコースター 世界一の距離を誇る木製の  コースターです",  // 54
    "002000ラストレジェンド  炎と洪水がすごい      ドラマ仕立てのショーです",  // 55
    "002500パオズキャッスル  パオ君を捜す冒険をする   Ｌ５アトラクションです   シンボル効果もあり",  // 56
    "003000ビッグスペクタル  花火と大音響がうりの    スペクタルショーです",  // 57
};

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
    if (kind < 1 || kind > kKindCount) throw UnknownKindError("facility kind " + std::to_string(kind));
}

}  // namespace

std::string_view facilityRecord(int kind) {
    checkKind(kind);
    return kRecords[kind - 1];
}

std::string_view restaurantGroupRecord() {
    return "000100レストラン     ３種類あります       収入源の一つです";
}
std::string_view shopGroupRecord() {
    return "000100みやげ屋      ３種類あります       収入源の一つです";
}

std::string recordName(std::string_view record) {
    return midChars(record, 7, 10);
}
std::string recordLine(std::string_view record, int line) {
    return midChars(record, 17 + 14 * (line - 1), 14);
}

Currency facilityCost(int kind) {
    std::string_view cost = facilityRecord(kind).substr(0, 6);
    std::int64_t units = 0;
    for (char c : cost) units = units * 10 + (c - '0');
    return Currency::fromYen(units * 10'000);
}

const KindInfo& kindInfo(int kind) {
    checkKind(kind);
    return kKinds[kind - 1];
}

Footprint footprintOf(int kind) {
    if (kind > 51 || kind == 9) return kTwoByTwo;
    if (kind > 42 || (kind > 20 && kind < 24) || (kind > 30 && kind < 34)) return kTwoWide;
    return kOneCell;
}

Cell tileAnchor(int code, int x, int y) {
    return {tilePart(code) % 2 == 1 ? x - 1 : x, code >= 120 ? y - 1 : y};
}

}  // namespace mirandel
