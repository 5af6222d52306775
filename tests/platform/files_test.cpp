/*
 * Checks the file layer in a folder of its own: lookup along search paths, writes that replace a
 * file whole or not at all, the key-value store on top of them, and the two text formats, JSON and
 * property lists. Through disk::setStepHook a test watches the steps of a write and lets one fail
 * by returning false. The hook and the FileSystem instance are shared by all tests, so each one
 * sets what it needs and TearDown takes the hook away.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/files/disk.h"
#include "platform/files/file_system.h"
#include "platform/files/json.h"
#include "platform/files/key_value_store.h"
#include "platform/files/property_list.h"

namespace ravok {
namespace {

using testing::ElementsAre;

class Files : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = testing::TempDir() + "ravok-files-XXXXXX";
        // mkdtemp writes the name it chose into the pattern, so the pattern has to be a string
        // that may be changed.
        folder = std::string(mkdtemp(pattern.data())) + '/';
        storePath = folder + KeyValueStore::kFileName;
    }

    void TearDown() override {
        // Hooks refer to local variables of the test, so none may stay set after it.
        disk::setStepHook({});
        std::filesystem::remove_all(folder);
    }

    FileSystem& files = FileSystem::instance();
    std::string folder;
    std::string storePath;
};

TEST_F(Files, SearchPathsComeBeforeTheAssetRoot) {
    files.setAssetRoot(folder);
    ASSERT_TRUE(files.createFolders(folder + "zh-cn/voice"));
    files.write(folder + "hello.txt", "hello");
    files.write(folder + "both.txt", "plain");
    files.write(folder + "zh-cn/both.txt", "translated");
    EXPECT_EQ(files.read("both.txt"), "plain");

    files.addSearchPath("zh-cn", true);
    // The relative search path is taken below the asset root and is asked first; a name it lacks
    // is still found in the root, and so is one whose translation is deleted.
    EXPECT_EQ(files.read("both.txt"), "translated");
    EXPECT_EQ(files.fullPath("hello.txt"), folder + "hello.txt");
    EXPECT_THAT(files.listFiles(folder, true), ElementsAre("both.txt", "hello.txt", "zh-cn/both.txt"));
    EXPECT_FALSE(files.read("zh-cn"));
    EXPECT_FALSE(files.exists(""));

    EXPECT_TRUE(files.remove(folder + "zh-cn/both.txt"));
    EXPECT_EQ(files.read("both.txt"), "plain");
}

TEST_F(Files, RenamingChangesTheRevisionOfBothNames) {
    const std::string from = folder + "a.png";
    const std::string to = folder + "b.png";
    files.write(from, "new");
    files.write(to, "old");
    const auto fromBefore = files.revision(from);
    const auto toBefore = files.revision(to);

    // The doubled slash spells the same file in another way. Its revision must change under the
    // plain spelling too, or whoever remembers the old revision would keep the old content.
    ASSERT_TRUE(files.rename(from, folder + "/b.png"));
    EXPECT_EQ(files.read(to), "new");
    EXPECT_NE(files.revision(from), fromBefore);
    EXPECT_NE(files.revision(to), toBefore);
}

TEST_F(Files, AWriteThatFailsOrDiesAtAnyStepLeavesTheOldFile) {
    const std::string path = folder + "photo.png";
    ASSERT_TRUE(files.write(path, "old"));
    for (const auto broken : {disk::Step::Create, disk::Step::Write, disk::Step::Sync, disk::Step::Rename}) {
        // First the step reports failure: the write must say so and leave no partial file beside
        // the old one.
        disk::setStepHook([&](disk::Step step, const std::string&) { return step != broken; });
        EXPECT_FALSE(files.write(path, "new"));
        EXPECT_THAT(files.listFiles(folder), ElementsAre("photo.png"));

        // Then the process dies at that step. The write runs in the child process of EXPECT_EXIT,
        // so the test goes on and finds the old content on disk. The comma gives the hook its
        // bool, though _Exit never returns.
        disk::setStepHook([&](disk::Step step, const std::string&) { return step != broken || (std::_Exit(9), true); });
        EXPECT_EXIT(files.write(path, "new"), testing::ExitedWithCode(9), "");
        EXPECT_EQ(files.read(path), "old");
    }
    disk::setStepHook({});
    EXPECT_TRUE(files.write(path, "new"));
    EXPECT_THAT(files.listFiles(folder), ElementsAre("photo.png"));
}

TEST_F(Files, TheStoreSavesAFramesChangesInOneWrite) {
    int renames = 0;
    // Counts renames, since a save puts its new file in place with one, and lets every step go on.
    disk::setStepHook([&](disk::Step step, const std::string&) { return renames += step == disk::Step::Rename, true; });
    KeyValueStore store(storePath);
    store.setInt("points", -2147483647);
    store.flush();
    store.setFloat("volume", 0.1f);
    store.setBool("muted", true);
    store.setString("name", "小猫 \"one\"");
    store.flush();
    // flush() alone writes nothing; the changes of both flushes wait for the end of the frame. The
    // second frame sets a value that is already there, so it writes nothing either.
    EXPECT_EQ(renames, 0);
    store.endFrame();
    store.setBool("muted", true);
    store.flush();
    store.endFrame();
    EXPECT_EQ(renames, 1);

    const KeyValueStore reopened(storePath);
    EXPECT_EQ(reopened.getInt("points"), -2147483647);
    EXPECT_EQ(reopened.getFloat("volume"), 0.1f);
    EXPECT_TRUE(reopened.getBool("muted"));
    EXPECT_EQ(reopened.getString("name"), "小猫 \"one\"");
    // A text asked for as a number gives the default, and keys differ by case.
    EXPECT_EQ(reopened.getInt("name", 7), 7);
    EXPECT_EQ(reopened.getInt("Points", 7), 7);
}

TEST_F(Files, ADamagedStoreIsSetAsideAndNeverOverwritten) {
    files.write(storePath + ".damaged", "earlier");
    files.write(storePath, R"({"points": 4)");
    // As ".damaged" is taken, the broken file has to move to ".damaged2", which the hook prevents.
    // While it cannot be set aside, saving must fail, because it would overwrite the only copy.
    disk::setStepHook([](disk::Step, const std::string& path) { return !path.ends_with(".damaged2"); });
    KeyValueStore store(storePath);
    EXPECT_FALSE(store.has("points"));
    store.setInt("points", 1);
    EXPECT_FALSE(store.saveNow());

    disk::setStepHook({});
    // With the hook gone the same store can save: it moves the broken file first and then writes
    // its own.
    EXPECT_TRUE(store.saveNow());
    EXPECT_EQ(KeyValueStore(storePath).getInt("points"), 1);
    EXPECT_EQ(files.read(storePath + ".damaged"), "earlier");
    EXPECT_EQ(files.read(storePath + ".damaged2"), R"({"points": 4)");
}

TEST(Json, KeepsOrderIgnoresCaseAndNeverConverts) {
    const auto json = Json::parse(R"({"z": 1, "eye": "true", "Eye": [2.5, {"big": 1e30}], "a": true})", "test");
    ASSERT_TRUE(json);
    EXPECT_EQ(json->at(0).key() + json->at(3).key(), "za");
    // The exact spelling wins, so "Eye" finds the list although "eye" stands before it. Only
    // "EYE", which has no exact match, falls back to the first key that differs in case alone.
    EXPECT_EQ((*json)["Eye"].at(0).asFloat(), 2.5f);
    EXPECT_EQ(json->getString("EYE"), "true");
    // Neither the number 1 nor the text "true" counts as a bool.
    EXPECT_FALSE(json->getBool("z") || json->getBool("eye"));
    // A number beyond the range of an int is cut to its largest value.
    EXPECT_EQ((*json)["Eye"].at(1).getInt("big"), 2147483647);
    // A missing key or index gives a value that can be asked further, down to the default at the
    // end.
    EXPECT_EQ((*json)["no"]["such"].at(3).getInt("thing", 5), 5);
}

TEST(Json, RefusesMalformedText) {
    // The last text is well formed, but 100000 levels deep. It has to be refused, since a parser
    // that calls itself for each level could run out of stack.
    for (const std::string& text : {std::string(), std::string("{\"a\": [1,"), std::string("{} x"),
                                    std::string(100000, '[') + std::string(100000, ']')}) {
        EXPECT_FALSE(Json::parse(text, "test"));
    }
}

TEST(PropertyList, ReadsEveryKindOfValue) {
    const auto list = parsePropertyList(R"(<?xml version="1.0"?><!DOCTYPE plist><plist><dict>
        <key>rate</key><real> -2.5</real><!-- a comment --><key>on</key><true/>
        <key>names</key><array><string>a &amp; b</string><integer>3</integer></array></dict></plist>)",
                                        "test");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->getFloat("rate"), -2.5f);
    EXPECT_TRUE(list->getBool("on"));
    EXPECT_EQ((*list)["names"].at(0).asString(), "a & b");
    EXPECT_EQ((*list)["names"].at(1).asInt(), 3);

    // Refused are an empty text, one that breaks off, a key without a value, and a number that is
    // not finite.
    for (const char* text : {"", "<plist><dict><key>a</key>", "<plist><dict><key>a</key></dict></plist>",
                             "<plist><real>nan</real></plist>"}) {
        EXPECT_FALSE(parsePropertyList(text, "test")) << text;
    }
}

} // namespace
} // namespace ravok
