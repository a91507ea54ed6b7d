/*
 * Checks that reading one bundle entry is bounded by a byte limit, whatever size the archive
 * states for it. Archives are built by hand or patched so that the stated size differs from the
 * data, then opened through the fixture, which sets the limit before an asset is loaded. Each load
 * is watched for its result, its log message and, under AddressSanitizer, its largest heap block.
 * The last test takes the limit from the bundle configuration and loads through Res instead.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's allocation hooks (declared here: not every compiler ships their header).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                                         void (*free_hook)(const volatile void*));
#endif

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "src/assets/AssetBundle.h"
#include "src/assets/AssetType.h"
#include "tests/assets/AssetTestSupport.h"

namespace AssetTest {
namespace {

using Framework::Asset::AssetBundle;
using Framework::Asset::AssetTypes;

// Keeps the entry's raw bytes, so a test can compare exactly what was read with what was stored.
struct Blob {
    Engine::Bytes bytes;
};

std::uint32_t Crc32(const std::string& data) {
    std::uint32_t crc = 0xFFFFFFFFu;
    // The bytes must be unsigned: a negative char would be sign-extended and disturb the upper 24
    // bits of the checksum.
    for (unsigned char c : data) {
        crc ^= c;
        // The mask 0 - (crc & 1) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is mixed in only for a set bit, without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// ZIP numbers are little-endian whatever the host is, so the low byte goes first: 0x0314 is
// written as 14 03.
void Put16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}
// Lowest byte first as well: 0x04034b50 becomes 50 4b 03 04, which is the "PK" mark that opens a
// local header.
void Put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A ZIP file of one stored entry, byte by byte, whose local header and directory both state
// `declared` as the entry's size whatever its data holds: what a forged or damaged archive looks like
// to a reader that trusts its directory.
std::string StoredZip(const std::string& name, const std::string& data, std::uint32_t declared) {
    // The checksum and the stored size describe the real data, so `declared` is the one field that
    // can disagree with it.
    const std::uint32_t crc = Crc32(data);
    const auto stored = static_cast<std::uint32_t>(data.size());
    std::string zip;
    Put32(zip, 0x04034b50); // local header
    Put16(zip, 20);         // version needed
    Put16(zip, 0);          // flags
    Put16(zip, 0);          // stored
    Put16(zip, 0);          // time
    Put16(zip, 0x21);       // date
    Put32(zip, crc);
    Put32(zip, stored);
    Put32(zip, declared);
    Put16(zip, static_cast<std::uint16_t>(name.size()));
    Put16(zip, 0);
    zip += name;
    zip += data;
    // Taken before the directory is written, because the end record needs the offset at which the
    // directory starts.
    const auto directory = static_cast<std::uint32_t>(zip.size());
    Put32(zip, 0x02014b50); // central directory header
    Put16(zip, 20);         // made by
    Put16(zip, 20);
    Put16(zip, 0);
    Put16(zip, 0);
    Put16(zip, 0);
    Put16(zip, 0x21);
    Put32(zip, crc);
    Put32(zip, stored);
    Put32(zip, declared);
    Put16(zip, static_cast<std::uint16_t>(name.size()));
    Put16(zip, 0); // extra
    Put16(zip, 0); // comment
    Put16(zip, 0); // disk
    Put16(zip, 0); // internal attributes
    Put32(zip, 0); // external attributes
    // The single entry starts at the first byte of the archive.
    Put32(zip, 0); // local header offset
    zip += name;
    // Measured after the name and before the end record, so it covers the directory header and
    // name alone.
    const auto directorySize = static_cast<std::uint32_t>(zip.size()) - directory;
    Put32(zip, 0x06054b50); // end of central directory
    Put16(zip, 0);
    Put16(zip, 0);
    // The entry count is written twice, for this disk and for the whole archive.
    Put16(zip, 1);
    Put16(zip, 1);
    Put32(zip, directorySize);
    Put32(zip, directory);
    Put16(zip, 0);
    return zip;
}

// The largest single heap block asked for while it is recording, from the sanitizer's allocation hook
// (the test build runs under AddressSanitizer; elsewhere nothing is recorded).
class LargestAllocation {
public:
    LargestAllocation() {
#if defined(__SANITIZE_ADDRESS__)
        // The static initialiser runs once per process, so the hooks are installed by the first
        // object and later ones only restart the recording.
        static const bool installed = [] {
            __sanitizer_install_malloc_and_free_hooks(
                [](const volatile void*, size_t size) {
                    // The hook sees allocations of the whole process, so it leaves at once unless
                    // an object is recording.
                    if (!s_recording.load(std::memory_order_relaxed)) return;
                    size_t seen = s_largest.load(std::memory_order_relaxed);
                    // A failed exchange reloads `seen`, so a larger value from another thread ends
                    // the loop. With size 300 and seen 100, if another thread has stored 500, seen
                    // becomes 500 and 500 stays.
                    while (size > seen && !s_largest.compare_exchange_weak(seen, size)) {
                    }
                },
                [](const volatile void*) {});
            return true;
        }();
        (void)installed;
#endif
        // The old peak is cleared before recording starts; the other way round, an allocation in
        // between could be wiped out.
        s_largest = 0;
        s_recording = true;
    }
    ~LargestAllocation() {
        s_recording = false;
    }
    // Without the sanitizer Largest() stays 0, which would pass every upper bound, so callers ask
    // this first.
    static constexpr bool Available() {
#if defined(__SANITIZE_ADDRESS__)
        return true;
#else
        return false;
#endif
    }
    size_t Largest() const {
        return s_largest;
    }

private:
    // The state is static because the hooks are plain functions with no object to reach. Two live
    // objects would share one peak, and the first destroyed would stop recording for both, so use
    // one at a time.
    static inline std::atomic<bool> s_recording{false};
    static inline std::atomic<size_t> s_largest{0};
};

class BundleEntryLimitTest : public ::testing::Test {
protected:
    // This is 262144 bytes, a number the expected log messages spell out, so a change here means
    // changing those strings too.
    static constexpr std::uint64_t kLimit = 256 * 1024;

    void SetUp() override {
        AssetTypes::Register<Blob>("Blob", {".bin"}, [](const Framework::Asset::AssetData& data) {
            return std::make_shared<Blob>(Blob{data.Bytes});
        });
    }
    std::unique_ptr<AssetBundle> Open(const std::string& zip) {
        // Each call overwrites the same file; the loops below let go of the previous bundle at the
        // end of each pass, before the next call.
        const std::string path = env.Root() + "/forged.zip";
        Engine::Files::WriteText(path, zip);
        std::string error;
        std::unique_ptr<AssetBundle> bundle = AssetBundle::LoadFromFile(path, "forged", &error);
        if (!bundle) {
            // Records a failure without leaving the test, as a fatal assertion cannot be used in a
            // function that returns a value. Callers check for null.
            ADD_FAILURE() << "the archive itself should open: " << error;
            return nullptr;
        }
        bundle->SetMaxEntryBytes(kLimit);
        return bundle;
    }
    static std::shared_ptr<Blob> Load(AssetBundle& bundle) {
        // The asset is asked for as "Data" while the entry is "Data.bin"; the extension comes from
        // the registration in SetUp(). The cast relies on the type passed being that of Blob.
        return std::static_pointer_cast<Blob>(bundle.LoadAsset(*AssetTypes::Of<Blob>(), "Data"));
    }

    AssetEnvironment env;
};

TEST_F(BundleEntryLimitTest, AnEntryIsReadOnlyWhenItsDataIsWholeAndWithinTheLimit) {
    const std::string small(10, 's');
    const std::string atLimit(kLimit, 'l');
    // The size is held in 64 bits and narrowed when the archive is built; the largest row,
    // 0xFFFFFFF0, still fits in 32.
    struct Case {
        const char* name;
        std::string data;
        std::uint64_t declared;
        const char* reason; // nullptr: read whole
    } cases[] = {
        {"honest", small, small.size(), nullptr},
        {"honest at the limit", atLimit, atLimit.size(), nullptr},
        {"claims 4 GiB", small, 0xFFFFFFF0u, "claims 4294967280 bytes, more than the limit of 262144"},
        {"claims one byte over the limit", small, kLimit + 1, "claims 262145 bytes, more than the limit"},
        {"honest but over the limit", atLimit + "x", kLimit + 1, "more than the limit of 262144"},
        {"claims more than it holds", small, 100, "Cannot read Data.bin in the bundle forged: "},
        {"claims less than it holds", small, 4, "Cannot read Data.bin in the bundle forged: "},
        {"claims nothing", small, 0, "Cannot read Data.bin in the bundle forged: "},
    };
    for (const Case& c : cases) {
        std::unique_ptr<AssetBundle> bundle =
            Open(StoredZip("Data.bin", c.data, static_cast<std::uint32_t>(c.declared)));
        ASSERT_TRUE(bundle) << c.name;
        Engine::LogCapture log;
        std::shared_ptr<Blob> blob;
        size_t largest = 0;
        {
            // The watch covers the load alone, so the strings the test builds for its archives and
            // messages do not count.
            LargestAllocation watch;
            blob = Load(*bundle);
            largest = watch.Largest();
        }
        if (!c.reason) {
            ASSERT_TRUE(blob) << c.name;
            EXPECT_EQ(Engine::ToText(blob->bytes), c.data) << c.name;
        } else {
            EXPECT_FALSE(blob) << c.name;
            EXPECT_TRUE(log.Contains(c.reason)) << c.name;
        }
        if (LargestAllocation::Available()) {
            // The extra 4096 bytes leave room for small overheads. A buffer sized from a 4 GiB
            // claim would go far beyond the resulting 266240.
            EXPECT_LE(largest, kLimit + 4096) << c.name << ": no block beyond the limit, whatever is claimed";
        }
    }
}

// Patches the size an archive of one entry states for it, in its local header and its directory.
void PatchDeclaredSize(std::string& zip, std::uint32_t declared) {
    std::string size;
    Put32(size, declared);
    // In the local header the size follows the signature (4), five 16-bit fields (10), the
    // checksum (4) and the stored size (4), hence offset 22.
    zip.replace(22, 4, size);
    const size_t directory = zip.find(std::string("PK\x01\x02", 4));
    ASSERT_NE(directory, std::string::npos);
    // The directory header has one more 16-bit field than the local one, which moves the size to
    // 24.
    zip.replace(directory + 24, 4, size);
}

TEST_F(BundleEntryLimitTest, ACompressedEntryThatInflatesPastItsClaimStopsAtTheLimit) {
    // A few hundred bytes that inflate to four times the limit, claiming a modest size within it.
    const std::string path = env.Root() + "/bomb.zip";
    WriteZip(path, {{"Data.bin", std::string(4 * kLimit, '\0')}});
    std::string zip = *Engine::Files::ReadText(path);
    ASSERT_LT(zip.size(), 8192u) << "the entry is stored compressed";
    // Both claims are within the limit, so a check of the claim alone would let them pass; the
    // bytes have to be counted while inflating. The second pass overwrites the size patched by the
    // first.
    for (std::uint32_t declared : {100u, static_cast<std::uint32_t>(kLimit)}) {
        PatchDeclaredSize(zip, declared);
        std::unique_ptr<AssetBundle> bundle = Open(zip);
        ASSERT_TRUE(bundle);
        Engine::LogCapture log;
        std::shared_ptr<Blob> blob;
        size_t largest = 0;
        {
            LargestAllocation watch;
            blob = Load(*bundle);
            largest = watch.Largest();
        }
        EXPECT_FALSE(blob) << declared;
        EXPECT_TRUE(log.Contains(
            "Cannot read Data.bin in the bundle forged: it holds more than the limit of 262144 bytes"))
            << declared;
        if (LargestAllocation::Available()) {
            EXPECT_LE(largest, kLimit + 4096) << declared;
        }
    }
}

TEST_F(BundleEntryLimitTest, TheLimitIsTheSettingOfTheBundleConfiguration) {
    env.InstallBundles({{"table", {{"Goods.json", "[]"}}}});
    AssetBundleConfig::Inst().MaxBundleEntryBytes = 1024;
    // Replaces the installed bundle in place. Its two bytes of text fit easily in 1024, so only
    // the claimed size can trigger the refusal.
    Engine::Files::WriteText(env.BundleFolder() + "/table", StoredZip("Goods.json", "[]", 0xFFFFFFF0u));
    Engine::LogCapture log;
    EXPECT_EQ(Framework::Asset::Res::LoadText("Table/Goods"), std::nullopt);
    EXPECT_TRUE(log.Contains("claims 4294967280 bytes, more than the limit of 1024"));
}

} // namespace
} // namespace AssetTest
