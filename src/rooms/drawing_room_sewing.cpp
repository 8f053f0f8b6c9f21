// The living room's three sewing popups. The pillow: the right thread, then the needle onto the
// tear. The sofa and the armchair: first their two loose springs onto the tray, then the right
// thread, then the needle onto each tear in turn; these needles sew with their point, where the
// room's probe goes, down and to the left of the finger.
#include <fmt/format.h>

#include "rooms/drawing_room.h"

using namespace stage;
using namespace rooms;

namespace {

constexpr std::array<Point, 3> kThreadsAt = {{{348, 313}, {530, 401}, {682, 302}}};
// Where the sofa and chair needles' drop test looks, from the finger. The needle's point is drawn 60
// left of and 12 below its centre, the needle slanting up and left from it (so the hands that pick it
// point 88 left of its centre and 22 above, at its middle), and each tear 24 points above its place in a box
// that reaches down to where this probe meets it.
constexpr Point kNeedlePoint{-70, -50};

// --- the pillow
constexpr NeedleStep kPillowPath[] = {{{603, 490}}, {{606, 259}, 2}};
constexpr SeamLook kPillowSeams[] = {{kPillowPath, {}}};
constexpr PillowLook kPillowParts{
    .pillow = "DR_Popup2_Pillow.png",
    .pillowAt = {543, 313},
    .tear = "DR_Popup2_Tear.png",
    .tearAt = {537, 324},
    .stitch = "DR_Popup2_Stitch.png",
    .stitchAt = {533, 322},
    .needle = "DR_Popup2_Needle.png",
    .needleAt = {272, 183},
};
const SewingLook kPillow{
    .rightThread = 3,
    .afterThread = dragHint({249, 142}, {562, 412}),
    .seams = kPillowSeams,
    .finishDelay = 2.5f,
};

// --- the big sofa. Each hand sews the tear it shows, even followed slowly: the one to the first tear
// ends short and to the left, so that on its way the needle's point passes left of the third.
constexpr Point kSofaNeedleHome{752, 171}, kSofaHintFrom{696, 159}, kSofaFirstTearHint{564, 412};
constexpr NeedleStep kSofaPath1[] = {{{517, 455}}, {{645, 455}, 2}, {kSofaNeedleHome, 0.3f}};
constexpr NeedleStep kSofaPath2[] = {{{382, 336}}, {{493, 335}, 2}, {kSofaNeedleHome, 0.3f}};
constexpr NeedleStep kSofaPath3[] = {{{675, 337}}, {{787, 336}, 2}, {kSofaNeedleHome, 0.3f}};
constexpr NeedleStep kSofaPath4[] = {{{787, 403}}, {{804, 439}, 1}, {{842, 444}, 1}, {kSofaNeedleHome, 0.3f}};
constexpr SeamLook kSofaSeams[] = {
    {kSofaPath1, dragHint(kSofaHintFrom, kSofaFirstTearHint, 2.3f)},
    {kSofaPath2, dragHint(kSofaHintFrom, {477, 323}, 2.3f)},
    {kSofaPath3, dragHint(kSofaHintFrom, {741, 327}, 2.3f)},
    {kSofaPath4, dragHint(kSofaHintFrom, {827, 417}, 2.3f)},
};
const SewingLook kSofa{
    .rightThread = 3,
    .afterThread = dragHint(kSofaHintFrom, kSofaFirstTearHint),
    .seams = kSofaSeams,
    .sewsWithProbe = true,
    .probeOffset = kNeedlePoint,
    .finishDelay = 2.7f,
};

// --- the armchair
constexpr Point kChairNeedleHome{758, 178}, kChairHintFrom{702, 166};
constexpr NeedleStep kChairPath1[] = {{{535, 365}}, {{614, 325}, 2}, {kChairNeedleHome, 0.3f}};
constexpr NeedleStep kChairPath2[] = {{{650, 392}}, {{721, 367}, 2}, {kChairNeedleHome, 0.3f}};
constexpr NeedleStep kChairPath3[] = {{{595, 358}}, {{667, 357}, 2}, {kChairNeedleHome, 0.3f}};
constexpr SeamLook kChairSeams[] = {
    {kChairPath1, dragHint(kChairHintFrom, {605, 318}, 2.3f)},
    {kChairPath2, dragHint(kChairHintFrom, {737, 361}, 2.3f)},
    {kChairPath3, dragHint(kChairHintFrom, {655, 346}, 2.3f)},
};
const SewingLook kChair{
    .rightThread = 3,
    .afterThread = dragHint(kChairHintFrom, {605, 318}),
    .seams = kChairSeams,
    .sewsWithProbe = true,
    .probeOffset = kNeedlePoint,
    .finishDelay = 2.5f,
};

std::array<Sprite*, 3> addThreads(RoomScene& room, Layer& popup, const char* pattern, bool shown) {
    std::array<Sprite*, 3> threads{};
    for (std::size_t i = 0; i < 3; ++i) {
        threads[i] = &room.put(popup, fmt::format(fmt::runtime(pattern), i + 1), kThreadsAt[i]);
        threads[i]->setVisible(shown);
    }
    return threads;
}

// Two loose springs onto the tray; once both lie there the tray is carried off and the threads come.
struct SpringTray {
    std::array<Sprite*, 2> springs{}, onTray{};
    Sprite* tray = nullptr;
    Layer* closeUp = nullptr;
    std::array<Sprite*, 3> threads{};
    bool pickSound = true;
    bool trayItselfTakes = false;  // a spring is also taken over the tray, not only over its places
    Hand threadHint;

    bool bothIn() const {
        return springs[0]->opacity() == state::used && springs[1]->opacity() == state::used;
    }
    bool pick(RoomScene& room, Point p) const {
        bool picked = false;
        for (std::size_t i = 0; i < 2; ++i)
            if (springs[i]->scaleX() != 0 && springs[i]->boundingBox().contains(p))
                picked = room.pick(*springs[i], static_cast<int>(i) + 1, pickSound) || picked;
        return picked;
    }
    // While one spring is left, the hand shows it onto the tray.
    Hand missHint() const {
        if (trayItselfTakes)
            return springs[0]->opacity() == state::used || springs[1]->opacity() == state::used
                       ? dragHint({597, 309}, {737, 167})
                       : Hand{};
        if (springs[0]->opacity() == state::untouched) return dragHint({592, 394}, {627, 173}, 1);
        return dragHint({542, 394}, {627, 173}, 1);
    }
    void moved(RoomScene& room) const {
        Sprite* held = room.draggedSprite();
        const std::size_t i = held == springs[0] ? 0 : held == springs[1] ? 1 : 2;
        if (i == 2 || held->opacity() != state::untouched) return;
        const Rect box = held->boundingBox();
        Sprite* place = nullptr;
        for (Sprite* copy : onTray)
            if (!place && (box.intersects(copy->boundingBox()) ||
                           (trayItselfTakes && box.intersects(tray->boundingBox()))))
                place = copy;
        if (place == nullptr) {
            if (const Hand h = missHint(); h.kind != Hand::Kind::None) room.popupHint(h);
            return;
        }
        audio().playEffect("put.mp3");
        held->setOpacity(state::used);
        room.accept(*held);
        held->run(seq(moveTo(0.2, place->position()), scaleTo(0, 0.0f)));
        onTray[i]->run(seq(delay(0.2), show()));
        if (!bothIn()) {
            room.popupHint(missHint());
            return;
        }
        room.popupHint(threadHint);
        tray->run(seq(delay(0.5), moveTo(0.5, room.scaledPoint({1393, 179}))));
        const std::array<Point, 2> away = {{{1334, 187}, {1378, 187}}};
        for (std::size_t k = 0; k < 2; ++k)
            onTray[k]->run(seq(delay(0.5), moveTo(0.5, room.scaledPoint(away[k])), scaleTo(0, 0.0f)));
        closeUp->run(seq(delay(1), scaleTo(0, 0.0f)));
        for (Sprite* thread : threads) thread->run(seq(delay(1), show()));
    }
};

// The springs hear every touch of the popup before its sewing does.
void springsFirst(RoomScene& room, Task& t, const std::shared_ptr<SpringTray>& springs, Sewing& sewing) {
    t.touchBegan = [&room, springs, &sewing](Point p) {
        const bool spring = springs->pick(room, p);
        return sewing.touchBegan(p) || spring;
    };
    t.touchMoved = [&room, springs, &sewing](Point p) {
        springs->moved(room);
        sewing.touchMoved(p);
    };
}

}  // namespace

void DrawingRoom::playStitchSnd() { stitchSoundId = audio().playEffect("stitch.mp3"); }

// Five stitches over the 2 s of a seam; a seam sewn while they sound adds none of its own.
void DrawingRoom::stitchSounds() { scheduleRepeat(&DrawingRoom::playStitchSnd, 0.4, 4); }

// --- popup 2: the torn pillow
void DrawingRoom::buildPillowTask(Task& t) {
    Layer& popup = *t.popup;
    pillowSewing = sewPillow(
        *this, t, kPillow, kPillowParts, addThreads(*this, popup, "DR_Popup2_Thread{}.png", true),
        [this] { stitchSounds(); }, [this] { tornPillow->setVisible(false); });
}

// --- popup 3: the big sofa
void DrawingRoom::buildSofaTask(Task& t) {
    Layer& popup = *t.popup;
    Layer& view = popup.make<Layer>(0);
    put(view, "DR_BigSofa3.png", {520, 350});
    constexpr std::array<Point, 4> tearAt = {{{517, 412}, {371, 295}, {655, 297}, {751, 365}}};
    constexpr std::array<Point, 4> stitchAt = {{{513, 410}, {368, 293}, {661, 295}, {741, 381}}};
    std::vector<ProgressBar*> tears, stitches;
    for (std::size_t k = 0; k < 4; ++k) {
        const bool mirrored = k == 2;  // the third tear is the first one's picture turned about
        ProgressBar& tear = putBar(view, fmt::format("drTear{}.png", k + 1), tearAt[k],
                                   mirrored ? bar::fromLeft : bar::fromRight, bar::horizontal, 100);
        if (mirrored) tear.setScale(-sx, sy);
        tears.push_back(&tear);
        stitches.push_back(&putBar(view, fmt::format("drStitches{}.png", k + 1), stitchAt[k], bar::fromLeft,
                                   bar::horizontal, 0));
    }
    Sprite& tray = put(popup, "DR_Tray.png", {593, 179});
    sofaHandle = &put(view, "DR_SofaHandle1.png", {759, 359});
    Sprite& needle = put(popup, "DR_Popup3Needle.png", kSofaNeedleHome);
    needle.setVisible(false);
    auto springs = std::make_shared<SpringTray>();
    constexpr std::array<Point, 2> looseAt = {{{546, 420}, {498, 423}}}, trayAt = {{{634, 187}, {578, 187}}};
    for (std::size_t k = 0; k < 2; ++k) {
        springs->springs[k] = &put(popup, fmt::format("DR_Spring{}.png", k + 1), looseAt[k]);
        springs->onTray[k] = &put(popup, fmt::format("DR_Spring{}.png", k + 1), trayAt[k]);
        springs->onTray[k]->setVisible(false);
    }
    const auto threads = addThreads(*this, popup, "DR_Popup3_Thread{}.png", false);
    springs->tray = &tray;
    springs->closeUp = &view;
    springs->threads = threads;
    springs->pickSound = false;
    springs->threadHint = pressHint({718, 257}, 1);

    sofaSewing = std::make_unique<Sewing>(
        *this, t, kSofa,
        SewingParts{.threads = threads,
                    .needle = &needle,
                    .tears = tears,
                    .stitches = stitches,
                    .probe = probe,
                    .threadChosen =
                        [&view, &needle] {
                            view.setScale(1);
                            needle.setVisible(true);
                        },
                    .stitchSounds = [this] { stitchSounds(); },
                    .seamSewn =
                        [this](int seam) {
                            if (seam == 4) sofaHandle->setVisible(false);
                        },
                    .repair =
                        [this] {
                            bigSofa->setImage("DR_BigSofa.png");
                            for (int i : {1, 2}) sofaSprings[static_cast<std::size_t>(i)]->setScale(0);
                        }});
    springsFirst(*this, t, springs, *sofaSewing);
}

// --- popup 4: the armchair
void DrawingRoom::buildChairTask(Task& t) {
    Layer& popup = *t.popup;
    const auto threads = addThreads(*this, popup, "DR_Popup3_Thread{}.png", false);
    Layer& view = popup.make<Layer>(0);
    put(view, "DR_Popup4_Chair.png", {538, 329});
    constexpr std::array<Point, 3> tearAt = {{{504, 303}, {617, 334}, {561, 316}}};
    constexpr std::array<Point, 3> stitchAt = {{{505, 302}, {614, 335}, {562, 314}}};
    std::vector<ProgressBar*> tears, stitches;
    for (std::size_t k = 0; k < 3; ++k) {
        tears.push_back(&putBar(view, fmt::format("DR_Popup4_Tear{}.png", k + 1), tearAt[k], bar::fromRight,
                                bar::horizontal, 100));
        stitches.push_back(&putBar(view, fmt::format("DR_Popup4_Stitch{}.png", k + 1), stitchAt[k],
                                   bar::fromLeft, bar::horizontal, 0));
    }
    Sprite& tray = put(popup, "DR_Tray.png", {695, 172});
    auto springs = std::make_shared<SpringTray>();
    constexpr std::array<Point, 2> looseAt = {{{548, 322}, {578, 326}}}, trayAt = {{{744, 182}, {679, 183}}};
    for (std::size_t k = 0; k < 2; ++k) {
        springs->springs[k] = &put(popup, fmt::format("DR_Popup4Spring{}.png", k + 1), looseAt[k]);
        springs->onTray[k] = &put(popup, fmt::format("DR_Popup4Spring{}.png", k + 1), trayAt[k]);
        springs->onTray[k]->setVisible(false);
    }
    Sprite& needle = put(popup, "DR_Popup3Needle.png", kChairNeedleHome);
    needle.setVisible(false);
    springs->tray = &tray;
    springs->closeUp = &view;
    springs->threads = threads;
    springs->trayItselfTakes = true;
    springs->threadHint = pressHint({718, 245}, 1);

    chairSewing =
        std::make_unique<Sewing>(*this, t, kChair,
                                 SewingParts{.threads = threads,
                                             .needle = &needle,
                                             .tears = tears,
                                             .stitches = stitches,
                                             .probe = probe,
                                             .threadChosen =
                                                 [&view, &needle] {
                                                     view.setScale(1);
                                                     needle.setVisible(true);
                                                 },
                                             .stitchSounds = [this] { stitchSounds(); },
                                             .repair = [this] { armchair->setImage("DR_BGSofa2.png"); }});
    springsFirst(*this, t, springs, *chairSewing);
}
