// Badges, the word filter, the handshake, the relays and the outside services, as the scripts use them.
#include <gmock/gmock.h>

#include "engine/application/application.h"
#include "engine/base/files.h"
#include "engine/base/random.h"
#include "engine/reflect/argument.h"
#include "engine/scene/frame.h"
#include "framework/sdk/services.h"
#include "framework/text/boyer_moore_string_matcher.h"
#include "support/test_support.h"

namespace {

using Client::Utils::BoyerMooreStringMatcher;
using testing::ElementsAre;
using Testing::RunLua;

// The tree is 0 over 1 over 11 and 12. Setting a number before InitRedPoint has to raise. The
// root's handler is Lua's error, so a count that got as far as the root would not go unnoticed.
// All that badge 1 reports is collected in seen, a global that the tests read through heard.
constexpr const char* kBadgeTree = R"(
  badges, seen = Host.RedPointMgr.Instance(false), {}
  assert(not pcall(badges.SetNum, badges, 1, 1))
  badges:InitRedPoint(0)
  badges:AddChild(0, 1)
  badges:AddChild(1, { 11, 12 })
  badges:RegisterHandler(0, error)
  badges:RegisterHandler(1, function(num) seen[#seen + 1] = num end)
  function heard() return table.concat(seen, " ") end)";

TEST(Badges, CarryCountsUpToBelowTheRoot) {
  RunLua(kBadgeTree);
  // Badge 1 hears 3, then 3 + 2 = 5. Setting 12 to 2 again reports nothing, and taking 5 from 3
  // leaves the 3 as it was. After SetByChildCount, badge 1 counts its children with a number
  // instead of adding them up, so 4 and then 9 on badge 12 both give 2, heard once. Adding
  // 0x7fffffff to 9 stops at the largest 32-bit value instead of wrapping.
  RunLua(R"(
    badges:SetNum(11, 3) badges:SetNum(12, 2) badges:SetNum(12, 2) badges:ChangeNum(11, -5)
    assert(heard() == "3 5" and badges:GetNum(11) == 3 and badges:GetNum(0) == 0)
    badges:SetByChildCount(1)
    badges:SetNum(12, 4) badges:SetNum(12, 9)
    assert(heard() == "3 5 2")
    badges:ChangeNum(12, 0x7fffffff)
    assert(badges:GetNum(12) == 0x7fffffff))");
}

TEST(Badges, SurviveChangesFromTheirHandlers) {
  RunLua(kBadgeTree);
  // Handlers change the tree while a count is on its way up. When 13 is set, its handler removes
  // 13 and 12, so badge 1 has nothing left to add and hears 0 after the earlier 2. The last
  // handler goes further and starts a new tree from within the old one, whose nodes are still in
  // use at that moment.
  RunLua(R"(
    badges:AddChild(11, 111)
    assert(badges:RemoveChild(11) and not badges:RemoveChild(11) and not badges:RemoveChild(0))
    badges:SetNum(12, 2)
    badges:AddChild(1, 13)
    badges:RegisterHandler(13, function() badges:RemoveChild({ 13, 12 }) end)
    badges:SetNum(111, 7) -- passes through the removed node, which no longer counts
    badges:SetNum(13, 1)
    assert(heard() == "2 0")
    badges:RegisterHandler(111, function() badges:InitRedPoint(5) end)
    badges:SetNum(111, 8))");
  // Capturing starts only here, so the list below holds just what the next call logs. Badge 1 went
  // with the old tree: adding to it logs two errors, and asking for its number logs one and gives
  // 0.
  const Testing::LogCapture log;
  RunLua("badges:AddChild(1, { 2, 3 }) assert(badges:GetNum(1) == 0)");
  EXPECT_THAT(log.Errors(), ElementsAre("RedPoint.AddChild Error, parent is null, parentId = 1", "redpoint add err",
                                        "RedPoint.GetNum Error, node is null, id = 1"));
}

TEST(BannedWord, MasksACopyByTheFirstListGiven) {
  // Until a list is given, every text passes unchanged. The second InitBadWord has no effect, so
  // king stays readable, and the first entry of a list is not used as a word, as "heading" shows.
  // Masks have one star per UTF-16 unit: 坏人😈 becomes four. A search goes on behind the last match,
  // so aaa gives **a. ReplaceBannedWord swaps runs of two or more stars, leaves a single one, and
  // takes "$0" literally.
  RunLua(R"(
    local filter = Host.Client.Utils.BannedWord
    assert(not filter.HasInited() and filter.CheckBannedWord "knave" == "knave")
    filter.InitBadWord { "", "KNAVE", "", "aa", "ÉCU", "坏人", "😈" }
    filter.InitBadWord { "heading", "king" }
    filter.InitChatWord { "heading", "gold" }
    for text, masked in pairs { ["a kNave, a king"] = "a *****, a king", aaa = "**a", ["écu是坏人😈"] = "***是****",
                                kna = "kna", ["\xffknave"] = "\u{FFFD}*****" } do
      assert(filter.CheckBannedWord(text) == masked, text)
      assert(filter.ChackHasBannedWord(text) == (text ~= masked))
    end
    assert(filter.CheckChatBannedWord "heading: Gold, knave" == "heading: ****, knave")
    assert(filter.CheckChatHasBannedWord "gold" and not filter.CheckChatHasBannedWord "heading")
    assert(filter.ReplaceBannedWord("** a * b *****", "$0") == "$0 a * b $0"))");
}

TEST(BannedWord, TheMatcherAgreesWithAPlainSearch) {
  // A handful of neighbouring letters makes repeats and near matches common, which is what puts
  // the matcher's skipping to the test.
  const auto randomText = [](int longest) {
    std::u16string text(Engine::Random::Range(1, longest), u'a');
    for (char16_t& c : text) c = static_cast<char16_t>(u'a' + Engine::Random::Range(0, 3));
    return text;
  };
  for (int round = 0; round < 3000; ++round) {
    const std::u16string word = randomText(7);
    std::u16string text = randomText(60);
    std::u16string expected = text;
    // The stars are as long as the word, so later positions do not move, and since no word
    // contains a star the search can resume at the same place. The result is the leftmost matches
    // without overlap.
    for (size_t at = 0; (at = expected.find(word)) != std::u16string::npos;)
      expected.replace(at, word.size(), word.size(), u'*');
    BoyerMooreStringMatcher(word).CheckAndRePlace(text, false);
    ASSERT_EQ(text, expected);
  }
  // With true, a match needs free edges: the ones inside grassy and pass are refused. In the
  // second text the search must carry on past pass to +ASS了, where neither the plus sign nor the
  // Chinese character counts as part of the word, and case is ignored.
  const BoyerMooreStringMatcher ass(u"ass");
  EXPECT_FALSE(ass.TryMatch(u"a grassy pass", true));
  EXPECT_TRUE(ass.TryMatch(u"pass, +ASS了", true));
}

// The expected values were computed with Python's big integers.
TEST(Crypt, MatchesTheServersArithmetic) {
  // Keys are eight bytes, lowest first, and hex formats exactly eight. Both sides must reach the
  // same secret from their own key and the other's exchanged value. Bad input is answered in
  // different ways: dhexchange returns nil for a short key but raises for zero, and dhsecret
  // raises for a short one. Hash takes a length, so 2 covers just "ab" of "abc", while 4 runs past
  // the text and raises.
  RunLua(R"(
    local Crypt = Host.Tolvane.Crypt
    local function hex(bytes) return ("%02x"):rep(8):format(bytes:byte(1, -1)) end
    local function key(value) return string.pack("<i8", value) end
    local a, b = key(0x0123456789abcdef), key(0xfedcba9876543210)
    assert(hex(Crypt.dhexchange(a)) == "81a1a7f474ea5f44" and hex(Crypt.dhexchange(b)) == "09714a4b6632df8d")
    assert(hex(Crypt.dhsecret(Crypt.dhexchange(b), a)) == "e88575168ca064b4")
    assert(hex(Crypt.dhsecret(key(-1), a)) == "dee6496263bc1d5f")
    assert(hex(Crypt.hmac64(a, b)) == "18b73471c83693c7" and hex(Crypt.hmac64(b, a)) == "171e4ae759260ab2")
    assert(hex(Crypt.hmac64("short", b)) == "bb3ac4853968423f")
    assert(hex(Crypt.hashkey "") == "05150000a7c6674e" and hex(Crypt.hashkey "a王😀z") == "a885270f08ac9e63")
    assert(Crypt.Hash("abc", 2, key(0)) == Crypt.hashkey "ab")

    local mine, yours = Crypt.randomkey(), Crypt.randomkey()
    assert(mine ~= yours and Crypt.dhsecret(Crypt.dhexchange(yours), mine) == Crypt.dhsecret(Crypt.dhexchange(mine), yours))
    assert(Crypt.dhexchange "short" == nil)
    assert(select(2, pcall(Crypt.dhexchange, key(0))):find "Can't be 0")
    assert(select(2, pcall(Crypt.dhsecret, a, "short")):find "Can't be 0")
    assert(not pcall(Crypt.Hash, "abc", 4, key(0)) and not pcall(Crypt.Hash, "abc", 1, "")))");
}

TEST(Relays, PassEventsOnToTheFirstCallback) {
  const Testing::LogCapture log;
  // The enter callback clears the relay that is calling it and must still finish, including its
  // note and the new animation callback. Exit 8 is therefore sent first, while its callback is
  // still registered; exit 7 has none and passes silently. A second callback for the same state is
  // refused with a logged error, and being Lua's error it would raise if it ever ran.
  RunLua(R"(
    heard = {}
    local function note(...) heard[#heard + 1] = table.concat({ ... }, "/") end
    local object = Host.Engine.GameObject("Hero")
    local events = object:AddComponent(typeof(Host.NativeEventsComp))
    events:AddAnimatorStateEnterCb(7, function(hash) events:Clear() note("enter", hash) events:SetAnimationEventCb(note) end)
    events:AddAnimatorStateEnterCb(7, error)
    events:AddAnimatorStateExitCb(8, note)
    events:AddAnimatorStateExitCb(8, error)
    events:OnAnimatorStateExit(7, 0) events:OnAnimatorStateExit(8, 0) events:OnAnimatorStateEnter(7, 0)
    object:AddComponent(typeof(Host.TimelineEventsComp)):SetTimelineEventCb(note)
    object:AddComponent(typeof(Host.OnGuiHandler)):SetApplicationFocus(function(on) note("paused", tostring(on)) end)
    object:AddComponent(typeof(Host.TownBuildingContainer)):SetApplicationFocus(function(on) note("focus", tostring(on)) end))");
  // Two components hear this message: the animation callback gets it with FX in front, the
  // timeline callback without.
  Engine::GameObject::Find("Hero")->SendMessage("AddFx", "spark");
  Engine::GameObject::Find("Hero")->SendMessage("TimelineEnd");
  // Both components offer SetApplicationFocus, but the one on OnGuiHandler answers to pause and
  // the one on TownBuildingContainer to focus. Sending true and false shows which signal reached
  // which.
  Engine::Frame::SendPause(true);
  Engine::Frame::SendFocus(false);
  RunLua(
      "assert(table.concat(heard, ' ') == '8 enter/7 FX/AddFx/spark AddFx/spark TimelineEnd/ paused/true "
      "focus/false')");
  EXPECT_THAT(log.Errors(), ElementsAre("Repeated Add Animator State Enter Callback 7",
                                        "Repeated Add Animator State Exit Callback8"));
}

TEST(Sdk, StartsTheServicesWithoutLoggingTheKey) {
  // The file is written before the script runs, because the script expects the key to be there
  // even before InitSdk.
  Engine::Files::Write(Engine::Application::DataPath() + "/Settings/FrameworkSettings.json",
                       R"({"type": "FrameworkSettings", "devKey": "TheSecret", "appID": "app.1"})");
  const Testing::LogCapture log;
  RunLua(R"(
    local sdk = Host.Client.SdkManager.Instance(false)
    assert(sdk.SDK == nil and sdk.AttributionSdk.devKey == "TheSecret")
    sdk:InitSdk()
    assert(sdk.SDK and not pcall(sdk.TestLogExceptionCA, sdk))
    Host.Client.AttributionService.SendEvent("purchase", { price = "5" })
    Host.Client.AnalyticsService.LogEvent("level_up", { Host.Client.AnalyticsParameter("level", "7") }))");
  EXPECT_TRUE(log.Has("event purchase price=5"));
  EXPECT_TRUE(log.Has("event level_up level=7"));
  EXPECT_TRUE(log.Has("app.1"));
  // Collection has not begun by the time InitSdk returns. A frame is run before the service's
  // callbacks are used below.
  EXPECT_FALSE(log.Has("Enabling data collection."));
  Testing::Step();
  Client::AnalyticsService::Installed()->messageReceived("the king");
  Client::AnalyticsService::Installed()->tokenReceived("token");
  EXPECT_TRUE(log.Has("Received a new message from: the king"));
  EXPECT_TRUE(log.Has("uninstall token set"));
  // This check comes last so that it covers everything logged since the capture began, start-up
  // and token included.
  EXPECT_FALSE(log.Has("TheSecret"));
}

TEST(Sdk, AFailedDependencyCheckLeavesCollectionOff) {
  struct Broken : Client::AnalyticsService {
    // The answer is given within the call itself, so Init has to cope with a result that arrives
    // before CheckDependencies returns.
    void CheckDependencies(Engine::Callback<void(Client::DependencyStatus)> done) override {
      done(Client::DependencyStatus::UnavailableOther);
    }
  };
  // Installed returns a reference, so assigning to it swaps the service; this has to happen before
  // Init asks for one.
  Client::AnalyticsService::Installed() = std::make_unique<Broken>();
  const Testing::LogCapture log;
  RunLua("Host.Client.AnalyticsSdk():Init()");
  EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("UnavailableOther")));
  EXPECT_FALSE(log.Has("collection"));
}

}  // namespace
