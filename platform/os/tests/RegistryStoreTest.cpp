#include "platform/os/RegistryStore.h"

#include "platform/os/tests/OsTestSupport.h"
#include "platform/text/Utf.h"

#include <gtest/gtest.h>

#include <thread>

namespace zrl::os {
namespace {

using test::ScopedEnvVar;
using test::TempRegistry;
using Bytes = std::vector<std::uint8_t>;

// A hand-kept user hive with every value form, a comment and a line that is not a value.
const std::string kUserHive = R"(; zorlent registry store v1
; notes written by hand stay where they are

[HKEY_CURRENT_USER\SOFTWARE\Zorlent\V16\Folders]
"SharedDatabaseFolder"="/opt/zorlent/Database\\"
"Quoted"="say \"hi\" to C:\\temp"
@="default value"
"Expand"=expand_sz:"$HOME/zorlent"
"Names"=multi_sz:"a","b c","板"
"EmptyList"=multi_sz:
"MAXHOLES_VIEW"=dword:000000c8
"Big"=qword:0123456789abcdef
"Blob"=hex:00,ff,10
"Odd"=hex(5):01,02
this line is not a value
"Japanese"="板金"

[HKEY_CURRENT_USER\Software\ODBC\ODBC.INI\KOVINF]
"Server"="db01"
)";

Bytes Utf16(const WStr& text, bool terminated = true) {
    Bytes bytes;
    for (const char16_t c : text) {
        bytes.push_back(static_cast<std::uint8_t>(c & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(c >> 8));
    }
    if (terminated)
        bytes.insert(bytes.end(), {0, 0});
    return bytes;
}

TEST(RegistryStoreTest, ReadsEveryValueFormWithNamesInAnyCase) {
    const TempRegistry registry;
    registry.WriteUser(kUserHive);

    RegKey key;
    ASSERT_EQ(key.Open(HKEY_CURRENT_USER, u"software\\ZORLENT\\v16\\folders"), ERROR_SUCCESS);
    struct Case {
        WStr name;
        DWORD type;
        Bytes data;
    };
    const Case cases[] = {
        {u"shareddatabasefolder", REG_SZ, Utf16(u"/opt/zorlent/Database\\")},
        {u"QUOTED", REG_SZ, Utf16(u"say \"hi\" to C:\\temp")},
        {u"", REG_SZ, Utf16(u"default value")},
        {u"Expand", REG_EXPAND_SZ, Utf16(u"$HOME/zorlent")},
        {u"Names", REG_MULTI_SZ, Utf16(WStr(u"a\0b c\0\u677f\0", 8))},
        {u"EmptyList", REG_MULTI_SZ, Bytes{0, 0}},
        {u"maxholes_view", REG_DWORD, Bytes{0xc8, 0, 0, 0}},
        {u"Big", REG_QWORD, Bytes{0xef, 0xcd, 0xab, 0x89, 0x67, 0x45, 0x23, 0x01}},
        {u"Blob", REG_BINARY, Bytes{0x00, 0xff, 0x10}},
        {u"Odd", 5, Bytes{0x01, 0x02}},
        {u"Japanese", REG_SZ, Utf16(u"\u677f\u91d1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(text::ToUtf8(c.name));
        Bytes data;
        DWORD type = REG_NONE;
        ASSERT_EQ(key.QueryRaw(c.name, data, &type), ERROR_SUCCESS);
        EXPECT_EQ(type, c.type);
        EXPECT_EQ(data, c.data);
    }

    WStr text;
    EXPECT_EQ(key.QueryString(u"Names", 260, text), ERROR_SUCCESS);
    EXPECT_EQ(text, u"a"); // the first string of a multi-string value
    DWORD number = 0;
    EXPECT_EQ(key.QueryDword(u"MAXHOLES_VIEW", number), ERROR_SUCCESS);
    EXPECT_EQ(number, 200u);
    EXPECT_EQ(key.QueryDword(u"Big", number), ERROR_MORE_DATA);
    Bytes none;
    EXPECT_EQ(key.QueryRaw(u"this line is not a value", none), ERROR_FILE_NOT_FOUND);

    RegKey odbc;
    EXPECT_EQ(odbc.Open(HKEY_CURRENT_USER, u"Software\\ODBC\\ODBC.INI\\KOVINF"), ERROR_SUCCESS);
    EXPECT_EQ(odbc.QueryString(u"server", 260, text), ERROR_SUCCESS);
    EXPECT_EQ(text, u"db01");
}

TEST(RegistryStoreTest, ChangingOneValueKeepsTheRestOfTheFileAsItWas) {
    const TempRegistry registry;
    registry.WriteUser(kUserHive);

    RegKey key;
    ASSERT_EQ(key.Open(HKEY_CURRENT_USER, u"SOFTWARE\\Zorlent\\V16\\Folders", KEY_ALL_ACCESS), ERROR_SUCCESS);
    ASSERT_EQ(key.SetString(u"quoted", u"changed"), ERROR_SUCCESS); // the stored name keeps its case
    ASSERT_EQ(key.SetDword(u"NewValue", 7), ERROR_SUCCESS);

    std::string expected = kUserHive;
    expected.replace(expected.find("\"Quoted\"="), std::string("\"Quoted\"=\"say \\\"hi\\\" to C:\\\\temp\"").size(),
                     "\"Quoted\"=\"changed\"");
    expected.insert(expected.find("\n\n[HKEY_CURRENT_USER\\Software\\ODBC"), "\n\"NewValue\"=dword:00000007");
    EXPECT_EQ(registry.ReadUser(), expected);

    ASSERT_EQ(key.DeleteValue(u"NEWVALUE"), ERROR_SUCCESS);
    EXPECT_EQ(key.DeleteValue(u"NewValue"), ERROR_FILE_NOT_FOUND);
    std::string restored = kUserHive;
    restored.replace(restored.find("\"Quoted\"="), std::string("\"Quoted\"=\"say \\\"hi\\\" to C:\\\\temp\"").size(),
                     "\"Quoted\"=\"changed\"");
    EXPECT_EQ(registry.ReadUser(), restored);
}

TEST(RegistryStoreTest, WrittenValuesReadBackByteForByte) {
    const TempRegistry registry;
    struct Case {
        WStr name;
        DWORD type;
        Bytes data;
        std::string line; // as the file shows it
    };
    const Case cases[] = {
        {u"Path", REG_SZ, Utf16(u"C:\\Zorlent\\ \"x\""), R"("Path"="C:\\Zorlent\\ \"x\"")"},
        {u"Unicode", REG_EXPAND_SZ, Utf16(u"\u677f/%HOME%"), "\"Unicode\"=expand_sz:\"\xe6\x9d\xbf/%HOME%\""},
        {u"List", REG_MULTI_SZ, Utf16(WStr(u"one\0two\0", 8)), R"("List"=multi_sz:"one","two")"},
        {u"Count", REG_DWORD, Bytes{0x2a, 0, 0, 0}, R"("Count"=dword:0000002a)"},
        {u"Quad", REG_QWORD, Bytes{2, 0, 0, 0, 1, 0, 0, 0}, R"("Quad"=qword:0000000100000002)"},
        {u"Blob", REG_BINARY, Bytes{}, R"("Blob"=hex:)"},
        // Forms a quoted line cannot hold fall back to bytes.
        {u"Lines", REG_SZ, Utf16(u"a\nb"), R"("Lines"=hex(1):61,00,0a,00,62,00,00,00)"},
        {u"NoTerminator", REG_SZ, Utf16(u"a", false), R"("NoTerminator"=hex(1):61,00)"},
        {u"LoneSurrogate", REG_SZ, Utf16(u"\xD800"), R"("LoneSurrogate"=hex(1):00,d8,00,00)"},
        {u"Gap", REG_MULTI_SZ, Utf16(WStr(u"a\0\0b\0", 5)), R"("Gap"=hex(7):61,00,00,00,00,00,62,00,00,00,00,00)"},
        {u"ShortDword", REG_DWORD, Bytes{1, 2}, R"("ShortDword"=hex(4):01,02)"},
        {u"na\"me\\", REG_NONE, Bytes{0xab}, R"("na\"me\\"=hex(0):ab)"},
    };
    {
        RegKey key;
        ASSERT_EQ(key.Create(HKEY_CURRENT_USER, u"SOFTWARE\\Zorlent\\Test"), ERROR_SUCCESS);
        for (const Case& c : cases)
            ASSERT_EQ(key.SetRaw(c.name, c.type, c.data), ERROR_SUCCESS) << text::ToUtf8(c.name);
    }
    std::string expected = "; zorlent registry store v1\n\n[HKEY_CURRENT_USER\\SOFTWARE\\Zorlent\\Test]\n";
    for (const Case& c : cases)
        expected += c.line + "\n";
    const std::string written = registry.ReadUser();
    EXPECT_EQ(written, expected);

    // A second registry that only has the file reads the same bytes.
    const TempRegistry copy;
    copy.WriteUser(written);
    RegKey key;
    ASSERT_EQ(key.Open(HKEY_CURRENT_USER, u"SOFTWARE\\Zorlent\\Test"), ERROR_SUCCESS);
    for (const Case& c : cases) {
        SCOPED_TRACE(text::ToUtf8(c.name));
        Bytes data;
        DWORD type = 0xFFFF;
        ASSERT_EQ(key.QueryRaw(c.name, data, &type), ERROR_SUCCESS);
        EXPECT_EQ(type, c.type);
        EXPECT_EQ(data, c.data);
    }
}

TEST(RegistryStoreTest, KeysOpenCreateAndRefuseAsThePlatformDoes) {
    const TempRegistry registry;
    registry.WriteMachine("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Zorlent\\V16\\Setup]\n\"Path\"=\"/opt/zorlent\"\n");
    RegKey key;

    // Keys above a stored key exist; others do not.
    EXPECT_EQ(key.Open(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Zorlent"), ERROR_SUCCESS);
    EXPECT_EQ(key.Open(HKEY_LOCAL_MACHINE, u"\\SOFTWARE\\Zorlent\\V16\\Setup\\"), ERROR_SUCCESS);
    EXPECT_EQ(key.Open(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Zorl"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(key.Open(HKEY_CURRENT_USER, u"SOFTWARE\\Zorlent"), ERROR_FILE_NOT_FOUND);
    EXPECT_TRUE(RegKey::Exists(HKEY_LOCAL_MACHINE, u"software\\zorlent\\v16"));
    EXPECT_FALSE(RegKey::Exists(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Zorlent\\V16\\Folders"));
    EXPECT_EQ(key.Open(static_cast<HKEY>(99), u"SOFTWARE"), ERROR_INVALID_HANDLE);

    // A handle does only what it was opened for.
    ASSERT_EQ(key.Open(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Zorlent\\V16\\Setup", KEY_READ), ERROR_SUCCESS);
    EXPECT_EQ(key.SetString(u"Path", u"/elsewhere"), ERROR_ACCESS_DENIED);
    ASSERT_EQ(key.Open(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Zorlent\\V16\\Setup", KEY_SET_VALUE), ERROR_SUCCESS);
    WStr text;
    EXPECT_EQ(key.QueryString(u"Path", 260, text), ERROR_ACCESS_DENIED);
    EXPECT_EQ(key.SetString(u"Path", u"/opt/z2", REG_MULTI_SZ), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(key.SetString(u"Bad\nName", u"x"), ERROR_INVALID_PARAMETER);
    key.Close();
    EXPECT_EQ(key.QueryString(u"Path", 260, text), ERROR_INVALID_HANDLE);
    EXPECT_EQ(key.Close(), ERROR_INVALID_HANDLE);

    // Create makes the key with its parents, and opens an existing one.
    ASSERT_EQ(key.Create(HKEY_CURRENT_USER, u"SOFTWARE\\Zorlent\\V16\\Folders"), ERROR_SUCCESS);
    EXPECT_TRUE(RegKey::Exists(HKEY_CURRENT_USER, u"SOFTWARE\\Zorlent"));
    EXPECT_EQ(key.Create(HKEY_CURRENT_USER, u"software\\zorlent\\v16\\folders"), ERROR_SUCCESS);
    EXPECT_EQ(registry.ReadUser(),
              "; zorlent registry store v1\n\n[HKEY_CURRENT_USER\\SOFTWARE\\Zorlent\\V16\\Folders]\n");

    // Without the right to change the machine hive: reading works, changing does not.
    registry.MachineReadOnly(true);
    EXPECT_EQ(key.Open(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Zorlent\\V16\\Setup", KEY_ALL_ACCESS), ERROR_ACCESS_DENIED);
    EXPECT_EQ(key.Create(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Zorlent\\V16\\Folders"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(key.Create(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Zorlent\\V16\\Setup", KEY_READ), ERROR_SUCCESS);
    EXPECT_EQ(key.QueryString(u"Path", 260, text), ERROR_SUCCESS);
    EXPECT_EQ(text, u"/opt/zorlent");
    EXPECT_FALSE(IsRegistryHiveWritable(HKEY_LOCAL_MACHINE));
    EXPECT_TRUE(IsRegistryHiveWritable(HKEY_CURRENT_USER));
}

TEST(RegistryStoreTest, StringReadsFailWhenTheBufferIsTooSmall) {
    const TempRegistry registry;
    RegKey key;
    ASSERT_EQ(key.Create(HKEY_CURRENT_USER, u"SOFTWARE\\Zorlent\\Test"), ERROR_SUCCESS);
    struct Case {
        std::size_t length;
        std::size_t maxChars;
        LSTATUS expected;
    };
    const Case cases[] = {
        {259, 260, ERROR_SUCCESS}, {260, 260, ERROR_MORE_DATA}, {0, 1, ERROR_SUCCESS},
        {0, 0, ERROR_MORE_DATA},   {129, 130, ERROR_SUCCESS},   {130, 130, ERROR_MORE_DATA},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.length) + " in " + std::to_string(c.maxChars));
        const WStr value(c.length, u'x');
        ASSERT_EQ(key.SetString(u"Value", value), ERROR_SUCCESS);
        WStr out = u"untouched";
        DWORD type = REG_NONE;
        EXPECT_EQ(key.QueryString(u"Value", c.maxChars, out, &type), c.expected);
        EXPECT_EQ(type, REG_SZ);
        EXPECT_EQ(out, c.expected == ERROR_SUCCESS ? value : WStr(u"untouched"));
    }
}

TEST(RegistryStoreTest, ChangesByOthersAreSeenAtTheNextRead) {
    const TempRegistry registry;
    registry.WriteUser("[HKEY_CURRENT_USER\\K]\n\"V\"=\"first\"\n");
    RegKey key;
    ASSERT_EQ(key.Open(HKEY_CURRENT_USER, u"K"), ERROR_SUCCESS);
    WStr text;
    ASSERT_EQ(key.QueryString(u"V", 260, text), ERROR_SUCCESS);
    EXPECT_EQ(text, u"first");

    // Same size, replaced by rename as another process would.
    test::WriteTextFile(registry.UserFile().string() + ".new", "[HKEY_CURRENT_USER\\K]\n\"V\"=\"other\"\n");
    std::filesystem::rename(registry.UserFile().string() + ".new", registry.UserFile());
    ASSERT_EQ(key.QueryString(u"V", 260, text), ERROR_SUCCESS);
    EXPECT_EQ(text, u"other");

    // Rewritten in place with another size.
    registry.WriteUser("[HKEY_CURRENT_USER\\K]\n\"V\"=\"third value\"\n");
    ASSERT_EQ(key.QueryString(u"V", 260, text), ERROR_SUCCESS);
    EXPECT_EQ(text, u"third value");

    std::filesystem::remove(registry.UserFile());
    EXPECT_EQ(key.QueryString(u"V", 260, text), ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(RegKey::Exists(HKEY_CURRENT_USER, u"K"));
}

TEST(RegistryStoreTest, ConcurrentWritersLoseNoValue) {
    const TempRegistry registry;
    {
        RegKey key;
        ASSERT_EQ(key.Create(HKEY_CURRENT_USER, u"SOFTWARE\\Zorlent\\Test"), ERROR_SUCCESS);
    }
    constexpr int kWriters = 3;
    constexpr int kValues = 20;
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w) {
        writers.emplace_back([w] {
            RegKey key;
            if (key.Open(HKEY_CURRENT_USER, u"SOFTWARE\\Zorlent\\Test", KEY_ALL_ACCESS) != ERROR_SUCCESS)
                return;
            for (int i = 0; i < kValues; ++i)
                EXPECT_EQ(
                    ERROR_SUCCESS,
                    key.SetDword(text::FromUtf8(
                                     std::string("W").append(std::to_string(w)).append("_").append(std::to_string(i))),
                                 static_cast<DWORD>(w * 100 + i)));
        });
    }
    for (std::thread& writer : writers)
        writer.join();

    RegKey key;
    ASSERT_EQ(key.Open(HKEY_CURRENT_USER, u"SOFTWARE\\Zorlent\\Test"), ERROR_SUCCESS);
    for (int w = 0; w < kWriters; ++w) {
        for (int i = 0; i < kValues; ++i) {
            DWORD value = 0;
            ASSERT_EQ(key.QueryDword(text::FromUtf8("W" + std::to_string(w) + "_" + std::to_string(i)), value),
                      ERROR_SUCCESS);
            EXPECT_EQ(value, static_cast<DWORD>(w * 100 + i));
        }
    }
    EXPECT_FALSE(std::filesystem::exists(registry.UserFile().string() + ".tmp"));
}

// A file put together by hand and from two exported files: a byte-order mark at the start and one where
// the second file begins, CRLF and CR CR line ends, a Latin-1 value, a key name that is not UTF-8, an
// escape the reader does not know, a key written twice, a line holding only a mark, no final line end.
const std::string kJoinedHive = "\xEF\xBB\xBF; exported\r\n"
                                "\r\n"
                                "[HKEY_CURRENT_USER\\SOFTWARE\\Zorlent\\A]\r\n"
                                "\"Latin\"=\"caf\xE9\"\r\n"
                                "\"Tab\"=\"tab\\there\"\r\n"
                                "\"Keep\"=\"one\"\r\r\n"
                                "\xEF\xBB\xBF\r\n"
                                "[HKEY_CURRENT_USER\\SOFTWARE\\Zorlent\\\xFF\xFE]\r\n"
                                "\"Odd\"=dword:00000001\r\n"
                                "\r\n"
                                "\xEF\xBB\xBF[HKEY_CURRENT_USER\\SOFTWARE\\Zorlent\\B]\n"
                                "\"InB\"=\"b\"\n"
                                "[HKEY_CURRENT_USER\\SOFTWARE\\Zorlent\\A]\n"
                                "\"Keep\"=\"two\"";

TEST(RegistryStoreTest, WritesKeepEveryLineTheyDoNotChangeByteForByte) {
    const TempRegistry registry;
    registry.WriteUser(kJoinedHive);

    RegKey b;
    ASSERT_EQ(b.Open(HKEY_CURRENT_USER, u"SOFTWARE\\Zorlent\\B", KEY_ALL_ACCESS), ERROR_SUCCESS);
    WStr text;
    EXPECT_EQ(b.QueryString(u"InB", 260, text), ERROR_SUCCESS); // the key line behind the inner mark counts
    EXPECT_EQ(text, u"b");
    RegKey a;
    ASSERT_EQ(a.Open(HKEY_CURRENT_USER, u"SOFTWARE\\Zorlent\\A", KEY_ALL_ACCESS), ERROR_SUCCESS);
    EXPECT_EQ(a.QueryString(u"InB", 260, text), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(a.QueryString(u"Keep", 260, text), ERROR_SUCCESS); // the later of a key written twice wins
    EXPECT_EQ(text, u"two");

    // Three writes, each of one value: only the lines of those values change.
    ASSERT_EQ(b.SetString(u"InB", u"changed"), ERROR_SUCCESS);
    ASSERT_EQ(a.SetString(u"Keep", u"three"), ERROR_SUCCESS);
    ASSERT_EQ(a.SetDword(u"New", 5), ERROR_SUCCESS);
    std::string expected = kJoinedHive;
    expected.replace(expected.find("\"InB\"=\"b\""), 9, "\"InB\"=\"changed\"");
    expected.replace(expected.find("\"Keep\"=\"two\""), 12, "\"Keep\"=\"three\"\r\n\"New\"=dword:00000005\r\n");
    EXPECT_EQ(registry.ReadUser(), expected);
    // Written again: still the same bytes (no line end, mark or CR lost on a second trip).
    ASSERT_EQ(a.SetDword(u"New", 5), ERROR_SUCCESS);
    EXPECT_EQ(registry.ReadUser(), expected);

    ASSERT_EQ(a.DeleteValue(u"keep"), ERROR_SUCCESS); // gone from both sections of the key
    EXPECT_EQ(a.QueryString(u"Keep", 260, text), ERROR_FILE_NOT_FOUND);
    const std::string after = registry.ReadUser();
    EXPECT_EQ(after.find("\"Keep\""), std::string::npos);
    EXPECT_NE(after.find("\"Latin\"=\"caf\xE9\"\r\n\"Tab\"=\"tab\\there\"\r\n\xEF\xBB\xBF\r\n"), std::string::npos);
}

TEST(RegistryStoreTest, AHiveOfTwentyThousandKeysReadsAndWritesWhole) {
    const TempRegistry registry;
    std::string hive = "; many keys\n";
    constexpr int kKeys = 20000;
    for (int i = 0; i < kKeys; ++i)
        hive += "\n[HKEY_CURRENT_USER\\SOFTWARE\\Zorlent\\K" + std::to_string(i) +
                "]\n\"V\"=dword:" + std::string(8 - std::to_string(i % 10).size(), '0') + std::to_string(i % 10) + "\n";
    registry.WriteUser(hive);
    RegKey last;
    ASSERT_EQ(last.Open(HKEY_CURRENT_USER, u"software\\zorlent\\k19999", KEY_ALL_ACCESS), ERROR_SUCCESS);
    DWORD value = 0;
    EXPECT_EQ(last.QueryDword(u"v", value), ERROR_SUCCESS);
    EXPECT_EQ(value, 9u);
    ASSERT_EQ(last.SetDword(u"V", 42), ERROR_SUCCESS);
    std::string expected = hive;
    expected.replace(expected.rfind("dword:00000009"), 14, "dword:0000002a");
    EXPECT_EQ(registry.ReadUser(), expected);
    EXPECT_TRUE(RegKey::Exists(HKEY_CURRENT_USER, u"SOFTWARE\\Zorlent"));
    EXPECT_FALSE(RegKey::Exists(HKEY_CURRENT_USER, u"SOFTWARE\\Zorlent\\K20000"));
}

TEST(RegistryStoreTest, HiveFilesFollowTheConfigurationFolders) {
    const ScopedEnvVar dir("ZRL_REGISTRY_DIR", std::nullopt);
    const ScopedEnvVar config("XDG_CONFIG_HOME", "/home/tester/conf");
    EXPECT_EQ(RegistryHiveFile(HKEY_CURRENT_USER), "/home/tester/conf/zorlent/user.reg");
    EXPECT_EQ(RegistryHiveFile(HKEY_LOCAL_MACHINE), "/etc/zorlent/machine.reg");
    dir.Set("/tmp/reg");
    EXPECT_EQ(RegistryHiveFile(HKEY_CURRENT_USER), "/tmp/reg/user.reg");
    EXPECT_EQ(RegistryHiveFile(HKEY_LOCAL_MACHINE), "/tmp/reg/machine.reg");
}

} // namespace
} // namespace zrl::os
