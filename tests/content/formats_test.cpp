// The file formats that need no running client: manifests, side files, version documents and enciphered files.
#include <gmock/gmock.h>

#include "content/boot/version_document.h"
#include "content/cipher/aes.h"
#include "content/cipher/encrypt_util.h"
#include "content/cipher/rc4.h"
#include "content/download/crc32.h"
#include "content/manifest/manifest.h"
#include "content/manifest/manifest_version_file.h"
#include "content/runtime/utility.h"
#include "engine/application/application.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "support/test_support.h"

namespace {

namespace Files = Engine::Files;
using namespace Content;
using namespace Ostrel;
using namespace Testing;
using Texts = std::vector<std::string>;

// Each call overwrites the same file, so a test has to be done with one content before it asks for
// the next.
std::string Scratch(const std::string& content) {
  const std::string path = ScratchFolder() + "/file";
  Files::Write(path, content);
  return path;
}

TEST(Manifest, ReadsLenientlyWhereTheFormatIsLenient) {
  Manifest manifest;
  // Line ends may be mixed, even a lone carriage return. The leading numbers of directories and
  // paths do not count, only their order: the directory marked 9 is found as 0, and the path
  // marked 5 takes its place in the list. A directory of -1 means none, and one that is no number
  // is read as 0.
  manifest.Load(Scratch(
      "ignored\n[Version]\r\n7\r\n# 8\n// 9\n[Directories]\r9,,Assets/A\n[Paths]\n5,0,a.png\n5,-1,bare\n5,junk,b.png\n"
      "[Assets]\n0,1\n1,x\n2,0\n[Bundles]\n0,same,-1,12x,,\n1,same,4294967295,5,0||2,0|7\n[Groups]\ng,1|9|0|1\n"
      "[UseBinary]\n tRUE \n"));
  EXPECT_EQ(manifest.version, 7);
  EXPECT_TRUE(manifest.useBinary);
  EXPECT_EQ(manifest.allAssetPaths, (Texts{"Assets/A/a.png", "bare", "Assets/A/b.png"}));
  // The bundle of this asset is given as "x", which is read as 0 as well.
  EXPECT_EQ(manifest.GetAsset("bare")->bundle, 0);
  // Neither "-1" nor "12x" is a plain unsigned number, so checksum and size both become 0.
  EXPECT_EQ(manifest.bundles[0].crc + manifest.bundles[0].size, 0);

  // Two bundles share a name, and the later one wins the lookup by name. Both stay reachable by
  // index.
  const BundleInfo* second = manifest.GetBundle("same");
  ASSERT_EQ(second, manifest.GetBundle(1));
  EXPECT_EQ(second->crc, 0xFFFFFFFF);
  EXPECT_EQ(second->assets, (std::vector{0, 2}));
  // Dependency 7 does not exist and comes back as a null pointer in its place, so a caller has to
  // check each entry.
  EXPECT_EQ(manifest.GetDependencies(*second), (std::vector<const BundleInfo*>{manifest.GetBundle(0), nullptr}));
  // From "1|9|0|1" the unknown 9 and the second 1 fall away, and the order of the rest is kept. An
  // unknown group adds nothing.
  EXPECT_EQ(manifest.GetBundlesWithGroups({"unknown", "g"}), (std::vector{second, manifest.GetBundle(0)}));

  // A missing file does not throw. It empties the lists but leaves the version from the load
  // before.
  manifest.Load(ScratchFolder() + "/missing");
  EXPECT_TRUE(manifest.bundles.empty());
  EXPECT_EQ(manifest.version, 7);
}

TEST(Manifest, RefusesMalformedLines) {
  // These break the structure: a field is absent, an asset has no path to belong to, a group name
  // comes twice, or a flag is neither true nor false. An "x" in a bundle's asset list is refused
  // too, unlike the one in an asset line above.
  for (const char* text : {"[Bundles]\n0,a,1,2,", "[Bundles]\n0,a,1,2,x,", "[Assets]\n0", "[Assets]\n0,0",
                           "[Paths]\n0,0", "[Directories]\n0,", "[Groups]\ng,\ng,", "[UseBinary]\nyes"}) {
    EXPECT_THROW(Manifest().Load(Scratch(text)), Engine::Error) << text;
  }
}

TEST(Manifest, SavesTheExactTextWithItsSideFileAndServerCopies) {
  // Directories are numbered as they first appear, A as 0 and B as 1, so "A/three" is saved as
  // "2,0,three". "four" has no directory and gets -1.
  const Texts paths{"A/one", "B/two", "A/three", "four"};
  Manifest manifest;
  manifest.version = 3;
  for (const std::string& path : paths) manifest.AddAsset(path);
  manifest.bundles.emplace_back().Deserialize("0,b,5,6,0|1,");
  manifest.groups.emplace_back().Deserialize("g,0");

  const std::string path = ScratchFolder() + "/main";
  const std::string server_name = manifest.Save(path);
  const std::string text =
      "[Version]\n3\n\n[AppVersion]\n\n\n[Directories]\n0,A\n1,B\n\n[Paths]\n0,0,one\n1,1,two\n2,0,three\n3,-1,four\n\n"
      "[Assets]\n0,0\n1,0\n2,0\n3,0\n\n[Bundles]\n0,b,5,6,0|1,\n\n[Groups]\ng,0\n[UseBinary]\nFalse\n\n";
  // The checksum of the text is part of the server's name, so changed content gets a new name.
  EXPECT_EQ(server_name, fmt::format("main_{}", CRC32::Of(text)));
  for (const std::string& copy : {path, ScratchFolder() + "/" + server_name}) {
    EXPECT_EQ(Files::Read(copy), text);
    EXPECT_EQ(Files::Read(copy + ".version"), fmt::format("3,{},{}", text.size(), CRC32::Of(text)));
  }

  const LogCapture log;
  manifest.SaveVersion(path);
  EXPECT_TRUE(log.Has("Version not changed."));
  manifest.Load(path);
  EXPECT_EQ(manifest.allAssetPaths, paths);
  // A side file with two fields instead of three counts as not there: even its readable 4 is
  // dropped for version 0.
  EXPECT_EQ(ManifestVersionFile::Load(Scratch("4,9")).version, 0);
  EXPECT_EQ(ManifestVersionFile::Load(Scratch("4,9,11\r\n")).crc, 11);
}

TEST(Utility, ChecksumsAndSizes) {
  EXPECT_EQ(Utility::ComputeCRC32(Scratch("123456789")), 0xCBF43926);
  // A missing file gives 0 and no exception, so a result of 0 does not prove that a file was read.
  EXPECT_EQ(Utility::ComputeCRC32(ScratchFolder() + "/missing"), 0);
  // Units step at 1024, so 1000 stays in bytes, and 1152 / 1024 = 1.125 is rounded to 1.13. The
  // unit is chosen before rounding, which is why one byte less than 1 GB reads as 1024 MB.
  for (const auto& [bytes, text] : std::map<uint64_t, std::string>{{0, "0 B"},
                                                                   {1000, "1000 B"},
                                                                   {1152, "1.13 KB"},
                                                                   {1536, "1.5 KB"},
                                                                   {1073741823, "1024 MB"},
                                                                   {1 << 30, "1 GB"}}) {
    EXPECT_EQ(Utility::FormatBytes(bytes), text);
  }
}

TEST(VersionDocument, TakesTestValuesOnlyForAListedDeviceOfATestChannel) {
  const std::string text = R"({"TestLoginServers": ["t"], "play": {"test": 1, "whiteList": ["me"], "CDNAddr": "live/",
      "TestCDNAddr": "test/", "Version": "1.2.3.4.5.6", "TestVersion": "1.2.3.4.9", "LoginServers": ["a", "b"],
      "manifests": ["m_1"]}})";
  // The channel has test set and lists "me", so address, version and login servers come from the
  // test entries. The manifests belong to the live version and are left out.
  const auto listed = App::VersionDocument::Parse(text, "play", "me");
  EXPECT_EQ(listed.content_address + listed.version.Text(), "test/1.2.3.4.9");
  EXPECT_EQ(listed.login_servers, Texts{"t"});
  EXPECT_TRUE(listed.manifests.empty());

  const auto with = [&](const char* from, const char* to) { return Engine::ReplaceAll(text, from, to); };
  // Each variant takes away one of the two conditions, and either loss is enough to bring back the
  // live values.
  for (const std::string& normal : {with("\"me\"", "\"you\""), with("\"test\": 1", "\"test\": 0")}) {
    const auto document = App::VersionDocument::Parse(normal, "play", "me");
    // The live version has six parts, of which the first five are kept.
    EXPECT_EQ(document.content_address + document.version.Text(), "live/1.2.3.4.5");
    EXPECT_EQ(document.login_servers, (Texts{"a", "b"}));
    EXPECT_EQ(document.manifests, Texts{"m_1"});
  }
  // Parsed for "you", who is not listed, so the live entries are the ones that must hold. Four
  // version parts are too few, and an empty manifest name is as wrong as a list that is no list.
  for (const std::string& broken :
       {text.substr(0, 50), with("play", "other"), with(".5.6", ""), with("1.2", "1.x"), with("\"CDNAddr", "\"Addr"),
        with("[\"m_1\"]", "7"), with("m_1", ""), std::string("[]")}) {
    EXPECT_THROW(App::VersionDocument::Parse(broken, "play", "you"), Engine::Error) << broken;
  }
  // The log tells what is wrong, without the JSON library's tag.
  for (const auto& [broken, message] : {std::pair{with("play", "other"), "key 'play' not found"},
                                        std::pair{text.substr(0, 50), "parse error at line 1, column 51"}}) {
    // The text of the exception matters here, so it is caught by hand. Matching from its start
    // would reveal anything put between the prefix and the message.
    try {
      App::VersionDocument::Parse(broken, "play", "you");
      ADD_FAILURE() << broken;
    } catch (const Engine::Error& error) {
      EXPECT_THAT(error.what(), testing::StartsWith(std::string("The version document is broken: ") + message));
    }
  }
}

// Puts the sample settings under the data path. Both cipher tests call this before they use a
// cipher. The sample file must exist, as its content is used without a check.
void UseSampleKeys() {
  const std::string settings = "/Settings/EncryptSettings.json";
  Files::Write(Engine::Application::DataPath() + settings, *Files::Read(SourceFolder() + "/sample/content" + settings));
}

TEST(Cipher, MatchesKnownAnswers) {
  UseSampleKeys();
  // From Python's hashlib and `openssl enc -aes-256-cbc`.
  EXPECT_EQ(AES::EncryptText("Attack at dawn", "Tq_4_9_2"), "Hkk39a/HJAPeI61MjdsPtQ==");
  // The 14 bytes are padded to one block of 16, which makes 24 characters in Base64. No room is
  // left for a salt or an initialization vector, so the same text and key give the same result
  // each time.
  EXPECT_EQ(AES::DecryptText("Hkk39a/HJAPeI61MjdsPtQ==", "Tq_4_9_2"), "Attack at dawn");
  // The two messages say that the plain text and the key must not be empty.
  EXPECT_EQ(ErrorOf([] { AES::Encrypt("", "key"); }), "明文不得为空");
  EXPECT_EQ(ErrorOf([] { AES::Decrypt("x", ""); }), "密钥不得为空");

  EXPECT_EQ(RC4::Encrypt("Plaintext", "Key", EncoderMode::HexEncoder), "BBF316E8D940AF0AD3");
  // A digit is valued by its distance from "0", so ";", eleven places on, counts as B, and ";;"
  // reads as BB.
  EXPECT_EQ(RC4::Decrypt(";;F316E8D940AF0AD3", "Key", EncoderMode::HexEncoder), "Plaintext");
  EXPECT_EQ(RC4::Decrypt(RC4::Encrypt("城堡!", "Key", EncoderMode::Base64Encoder), "Key", EncoderMode::Base64Encoder),
            "城堡!");
  // Lower case, a length other than two, and a character below "0" are all refused.
  for (const char* hex : {"bb", "B", "", "/0"}) EXPECT_FALSE(RC4::HexToByte(hex)) << hex;
}

TEST(Cipher, TagsFilesAndNeverLosesOne) {
  UseSampleKeys();
  for (const EMEncryp cipher : {EMEncryp::AES, EMEncryp::RC4}) {
    const std::string path = Scratch("short");
    // The plain file is shorter than the 11 bytes of a tag, so looking for one must cope with a
    // short file.
    EXPECT_FALSE(EncryptUtil::FileDecrypt(path));
    ASSERT_TRUE(EncryptUtil::FileEncrypt(path, cipher));
    // A file that already has a tag is not enciphered again; a second layer would survive the
    // single decryption below.
    EXPECT_FALSE(EncryptUtil::FileEncrypt(path, cipher));
    // This reads the plain text without changing the file, which still has its tag on the next
    // line.
    EXPECT_EQ(EncryptUtil::FileDecryptToBytes(path), "short");
    EXPECT_EQ(EncryptUtil::GetTypeByTag(Files::Read(path)->substr(0, 11)), cipher);
    EXPECT_TRUE(EncryptUtil::FileDecrypt(path));
    EXPECT_EQ(Files::Read(path), "short");
  }
  const LogCapture log;
  EXPECT_FALSE(EncryptUtil::FileEncrypt(Scratch(""), EMEncryp::AES));
  EXPECT_EQ(Files::Read(ScratchFolder() + "/file"), "");
  // The first 11 bytes are a valid tag, but what follows cannot be deciphered. The file has to
  // stay as it was and not be replaced by a partial result.
  EXPECT_FALSE(EncryptUtil::FileDecrypt(Scratch("chqpggdfeoe damaged")));
  EXPECT_EQ(Files::Read(ScratchFolder() + "/file"), "chqpggdfeoe damaged");
  // One error for the empty file and one for the damaged one; the log is captured only from after
  // the loop.
  EXPECT_EQ(log.Errors().size(), 2);
}

}  // namespace
