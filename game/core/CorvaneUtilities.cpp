/*
 * Holds static helpers for text, versions, random names, colours, store checks, mail links and
 * placing interface objects. The class keeps no data; the one lasting state here is the generator
 * behind the made-up names. The functions that create objects share a path: settle the parent,
 * make the object, then let PlaceUnder reset its placement. They return null when nothing was
 * made, so callers must check the result.
 */
#include "game/core/CorvaneUtilities.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/pool/Pools.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Version.h"
#include "game/platform/Platform.h"

#include <chrono>
#include <cstdlib>
#include <random>

namespace velmora {
namespace {

// Made and seeded from the clock on first use, then kept for the whole run. Drawing from it leaves
// engine::Random alone, so made-up names do not shift the sequence that DriveSeed::Start seeds.
std::mt19937& NameRandom() {
    static std::mt19937 generator(uint32_t(std::chrono::steady_clock::now().time_since_epoch().count()));
    return generator;
}

// N is deduced from the array, so a table can grow without a count to update. The distribution
// includes both ends, hence N - 1.
template <size_t N> const char* Pick(const char* const (&groups)[N]) {
    return groups[std::uniform_int_distribution<size_t>(0, N - 1)(NameRandom())];
}

std::string Upper(std::string text) {
    // toupper is undefined for negative values other than EOF, and a plain char may be negative,
    // so the cast must stay.
    for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// A false result can also mean that a text did not parse, so it must not be read as "greater".
bool CompareVersions(std::string_view a, std::string_view b, bool orEqual) {
    auto va = Version::Parse(a), vb = Version::Parse(b);
    if (!va || !vb) return false;
    return orEqual ? *va <= *vb : *va < *vb;
}

}  // namespace

std::string CorvaneUtilities::ToFormattedThousands(int64_t number) {
    // Negating the lowest int64_t would overflow. Adding 1 first keeps the negation in range, and
    // the 1 is given back once the value is unsigned.
    uint64_t magnitude = number < 0 ? uint64_t(-(number + 1)) + 1 : uint64_t(number);
    std::string digits = std::to_string(magnitude);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A dot goes in where the digits still to come are a multiple of three. For "12500" that
        // is at i = 2, with 3 left, giving "12.500"; i > 0 keeps "500" from starting with a dot.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += '.';
        out += digits[i];
    }
    return number < 0 ? "-" + out : out;
}

bool CorvaneUtilities::IsVersionLessThan(std::string_view version, std::string_view other) {
    return CompareVersions(version, other, false);
}

bool CorvaneUtilities::IsVersionLessThanOrEqual(std::string_view version, std::string_view other) {
    return CompareVersions(version, other, true);
}

// Exactly 60 gives "1hr 0min": the minutes are written even when they are zero.
std::string CorvaneUtilities::GetTimerText(int minutesLeft) {
    if (minutesLeft < 60) return std::to_string(minutesLeft) + "min";
    return std::to_string(minutesLeft / 60) + "hr " + std::to_string(minutesLeft % 60) + "min";
}

// Builds consonant and vowel pairs; len counts pieces, not letters, since some pieces have two.
// The first pair is made whatever len is, so 4 gives two pairs, and both 5 and 6 give three.
std::string CorvaneUtilities::GenerateName(int len) {
    static const char* const consonants[] = {"b", "c", "d", "f", "g", "h", "j", "k", "l", "m", "l",
                                             "n", "p", "q", "r", "s", "sh", "zh", "t", "v", "w", "x"};
    static const char* const vowels[] = {"a", "e", "i", "o", "u", "ae", "y"};
    std::string name = Upper(Pick(consonants));
    name += Pick(vowels);
    for (int b = 2; b < len; b += 2) {
        name += Pick(consonants);
        name += Pick(vowels);
    }
    return name;
}

std::string CorvaneUtilities::GenerateNickName() {
    auto length = [] { return std::uniform_int_distribution<int>(4, 6)(NameRandom()); };
    // Made in its own statement so that it is drawn first; inside one expression the order of the
    // two calls would be unspecified.
    std::string first = GenerateName(length());
    return first + " " + GenerateName(length());
}

std::string CorvaneUtilities::GenerateRandomPlayerName() {
    int a = engine::Random::Range(1, 100000);
    int b = engine::Random::Range(1, 100000);
    return "Player_" + std::to_string(a) + "_" + std::to_string(b);
}

// The range leaves out its upper end, so the draw is 1 to 100: 0 never succeeds and 100 always
// does.
bool CorvaneUtilities::CheckProbability(int percent) { return percent >= engine::Random::Range(1, 101); }

engine::Color CorvaneUtilities::HexToColor(std::string_view hex) {
    std::string digits;
    for (size_t i = 0; i < hex.size(); ++i) {
        if (hex[i] == '#') continue;
        // Skips both characters of the "0x" mark; the loop's own step passes the x.
        if (hex[i] == '0' && i + 1 < hex.size() && (hex[i + 1] == 'x' || hex[i + 1] == 'X')) {
            ++i;
            continue;
        }
        digits += hex[i];
    }
    // Reads two digits as a channel from 0 to 1: "80" is 128, about 0.502. A missing pair gives 0,
    // and so does one that strtol does not use up to its end, such as "1G".
    auto byte = [&](size_t at) -> float {
        if (at + 2 > digits.size()) return 0;
        char* end = nullptr;
        std::string pair = digits.substr(at, 2);
        long v = std::strtol(pair.c_str(), &end, 16);
        return end == pair.c_str() + 2 ? float(v) / 255.0f : 0.0f;
    };
    // Only a text of exactly eight digits carries its own alpha; any other length is opaque.
    return {byte(0), byte(2), byte(4), digits.size() == 8 ? byte(6) : 1.0f};
}

namespace {

// An absent installer name matches neither store, and off Android the installer is not asked for.
bool InstalledBy(std::string_view installer) {
    PlatformInfo& platform = Platform::Info();
    return platform.PlatformName() == "Android" && platform.InstallerName().value_or("") == installer;
}

}  // namespace

bool CorvaneUtilities::IsDownloadSourceGooglePlay() { return InstalledBy("com.android.vending"); }
bool CorvaneUtilities::IsDownloadSourceAmazonStore() { return InstalledBy("com.amazon.venezia"); }

void CorvaneUtilities::SendEMail(const std::string& email, const std::string& subject, const std::string& body) {
    Platform::Addresses().Open(MailAddress(email, subject, body));
}

std::string CorvaneUtilities::MailAddress(const std::string& email, const std::string& subject,
                                          const std::string& body) {
    std::string address = "mailto:" + email + "?subject=" + subject;
    // Without a body the link ends after the subject instead of carrying an empty field.
    if (!body.empty()) address += "&body=" + body;
    return address;
}

// Null when the scene has no canvas, so the parent passed on by the callers can still be null.
engine::Transform* CorvaneUtilities::FirstCanvas() {
    auto* canvas = engine::Engine::Current().FindObjectOfType<engine::Canvas>();
    return canvas ? &canvas->transform() : nullptr;
}

// The parent is set first because local scale and position are relative to it. Stretching comes
// last, and objects without a RectTransform skip the anchoring.
void CorvaneUtilities::PlaceUnder(engine::GameObject& object, engine::Transform* parent, bool stretch) {
    if (!parent) parent = FirstCanvas();
    object.transform().SetParent(parent, false);
    object.transform().SetLocalScale(engine::Vector3::one());
    object.transform().SetLocalPosition(engine::Vector3::zero());
    if (auto* rect = object.GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition({0, 0});
        if (stretch) rect->StretchToParent();
    }
}

engine::GameObject* CorvaneUtilities::CreateUIPrefab(std::string_view path, engine::Transform* parent) {
    if (!parent) parent = FirstCanvas();
    engine::GameObject* made = engine::Instantiate(path, parent);
    if (made) PlaceUnder(*made, parent, false);
    return made;
}

// PlaceUnder replaces whatever scale and position the spawned object arrives with.
engine::GameObject* CorvaneUtilities::CreateUIPrefabWithPool(std::string_view poolName, engine::Transform* parent) {
    if (!parent) parent = FirstCanvas();
    engine::GameObject* made = engine::Pools::Get().Spawn(poolName, parent);
    if (made) PlaceUnder(*made, parent, false);
    return made;
}

engine::GameObject* CorvaneUtilities::CreatePopUp(std::string_view prefabPath, engine::Transform* parent) {
    if (!parent) parent = FirstCanvas();
    engine::GameObject* made = engine::Instantiate(prefabPath, parent);
    if (made) PlaceUnder(*made, parent, true);
    return made;
}

}  // namespace velmora
