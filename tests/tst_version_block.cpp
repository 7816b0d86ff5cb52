// The version block: laid out as a Windows version resource, read back by the parser, and carried
// by every built program in its "vs_version_info" section.
#include "ProgramList.h"
#include "VersionBlock.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QtEndian>

#include <elf.h>

#include <cstring>

using namespace vornika;

namespace {

// Must match, with its terminating null, the section name that versionSource in vornika-assets
// gives the block, since builtPrograms finds the block by this name alone.
constexpr char kSection[] = "vs_version_info";

// Reads the little-endian 16-bit word at a byte offset; every length and value length in the block
// is such a word. The caller keeps `at + 2` within the array.
int word(const QByteArray &bytes, qsizetype at) { return qFromLittleEndian<std::uint16_t>(bytes.constData() + at); }

// Writes a little-endian word in place; rejectsDamage_data uses it to spoil one length field at a
// time.
void setWord(QByteArray &bytes, qsizetype at, std::uint16_t value) { qToLittleEndian(value, bytes.data() + at); }

template <typename T> std::optional<T> readAt(QByteArrayView file, std::uint64_t offset)
{
    // The order of the tests matters. Checking `offset > size` first means `size - offset` cannot
    // wrap around, so an offset near the top of the 64-bit range fails instead of passing.
    if (offset > std::uint64_t(file.size()) || std::uint64_t(file.size()) - offset < sizeof(T))
        return std::nullopt;
    // Copying into a local avoids reading a struct through a pointer that the file bytes may leave
    // misaligned.
    T value;
    std::memcpy(&value, file.data() + offset, sizeof(T));
    return value;
}

// The bytes of the named section of an ELF file of the host's byte order; null if it has none.
template <typename Ehdr, typename Shdr> std::optional<QByteArray> elfSection(QByteArrayView file, QByteArrayView name)
{
    const std::optional<Ehdr> header = readAt<Ehdr>(file, 0);
    // Refuses a header whose section entries are not exactly the struct's size, or whose
    // name-table index lies outside the table, before any entry is read.
    if (!header || header->e_shentsize != sizeof(Shdr) || header->e_shstrndx >= header->e_shnum)
        return std::nullopt;
    // Section entry `index` lies at `e_shoff + index * sizeof(Shdr)`. readAt turns an entry past
    // the end of the file into nullopt.
    const auto section
        = [&](std::uint64_t index) { return readAt<Shdr>(file, header->e_shoff + index * sizeof(Shdr)); };
    const std::optional<Shdr> names = section(header->e_shstrndx);
    if (!names)
        return std::nullopt;
    for (std::uint64_t i = 0; i < header->e_shnum; ++i) {
        const std::optional<Shdr> s = section(i);
        if (!s)
            return std::nullopt;
        const std::uint64_t nameAt = std::uint64_t(names->sh_offset) + s->sh_name;
        // Skips a name that would not fit in the file together with its terminating null, rather
        // than reading past the end.
        if (nameAt + std::uint64_t(name.size()) + 1 > std::uint64_t(file.size()))
            continue;
        // Requiring the null after the name keeps a longer name that merely starts with the same
        // characters from matching.
        if (file.sliced(qsizetype(nameAt), name.size()) != name || file[qsizetype(nameAt) + name.size()] != '\0')
            continue;
        // The first section with the name decides the result. If it is not PROGBITS, or its bytes
        // run past the file, the search ends with nullopt instead of looking further.
        if (s->sh_type != SHT_PROGBITS || std::uint64_t(s->sh_offset) + s->sh_size > std::uint64_t(file.size()))
            return std::nullopt;
        return file.sliced(qsizetype(s->sh_offset), qsizetype(s->sh_size)).toByteArray();
    }
    return std::nullopt;
}

std::optional<QByteArray> elfSection(QByteArrayView file, QByteArrayView name)
{
    // The ELF fields are copied with memcpy in host byte order, so a file of the other order is
    // refused rather than misread.
    constexpr unsigned char hostOrder = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? ELFDATA2LSB : ELFDATA2MSB;
    if (file.size() < EI_NIDENT || std::memcmp(file.data(), ELFMAG, SELFMAG) != 0
        || static_cast<unsigned char>(file[EI_DATA]) != hostOrder)
        return std::nullopt;
    // The class byte picks the 32- or 64-bit struct layouts. Any other value yields nullopt.
    switch (file[EI_CLASS]) {
    case ELFCLASS64: return elfSection<Elf64_Ehdr, Elf64_Shdr>(file, name);
    case ELFCLASS32: return elfSection<Elf32_Ehdr, Elf32_Shdr>(file, name);
    default: return std::nullopt;
    }
}

// What every deliverable's block must hold, written out independently of programVersionInfo.
QList<std::pair<QString, QString>> expectedStrings(const QString &title)
{
    // QCOMPARE on lists checks order too, so the parsed strings must come in exactly this
    // sequence.
    return {{QStringLiteral("ProductName"), QStringLiteral("Vornika1")},
            {QStringLiteral("FileVersion"), QStringLiteral("1.00")},
            {QStringLiteral("ProductVersion"), QStringLiteral("1.00")},
            {QStringLiteral("InternalName"), title},
            {QStringLiteral("OriginalFilename"), title + QStringLiteral(".exe")}};
}

void verifyDeliverableBlock(const VersionInfo &info, const QString &title)
{
    const std::array<std::uint16_t, 4> one{1, 0, 0, 0};
    QCOMPARE(info.fixed.fileVersion, one);
    QCOMPARE(info.fixed.productVersion, one);
    QCOMPARE(info.fixed.fileFlags, 0u);
    QCOMPARE(info.fixed.fileOs, 4u);
    QCOMPARE(info.fixed.fileType, 1u);
    QCOMPARE(info.stringTables.size(), 1);
    QCOMPARE(info.stringTables[0].key, QStringLiteral("040904B0"));
    QCOMPARE(info.stringTables[0].strings, expectedStrings(title));
    // The single translation entry, compared as one 32-bit value. layout() checks its
    // little-endian bytes as the last four of the block.
    QCOMPARE(info.translations, QList<std::uint32_t>{0x04B00409});
}

} // namespace

class tst_VersionBlock : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Lengths and offsets worked out by hand from the documented layout. A title of odd length
    // needs no padding after its strings; one of even length needs two bytes after each, which
    // the strings' own lengths leave out and their parents' lengths take in.
    void layout_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("rootLength");
        QTest::addColumn<int>("stringFileInfoLength");
        QTest::addColumn<int>("internalNameLength");
        QTest::addColumn<int>("originalFilenameAt");
        QTest::addColumn<int>("originalFilenameLength");
        QTest::addColumn<int>("varFileInfoAt");

        // Wendalo: InternalName has a 32-byte header (6 + 13 UTF-16 units of key) and a 16-byte
        // value, so 48 bytes from 296 to 344. OriginalFilename has a 40-byte header and a 24-byte
        // value ("Wendalo.exe" plus null), so 64 bytes to 408. VarFileInfo's 68 bytes then end the
        // root at 476.
        QTest::newRow("odd length") << QStringLiteral("Wendalo") << 476 << 316 << 48 << 344 << 64 << 408;
        // Abcd: InternalName is 32 + 10 = 42 bytes and ends at 338, padded to 340.
        // OriginalFilename is 40 + 18 = 58 bytes and ends at 398. StringFileInfo spans 92 to 398 =
        // 306 bytes; VarFileInfo starts after padding at 400, so the root is 400 + 68 = 468.
        QTest::newRow("even length") << QStringLiteral("Abcd") << 468 << 306 << 42 << 340 << 58 << 400;
    }

    void layout()
    {
        QFETCH(QString, title);
        QFETCH(int, rootLength);
        QFETCH(int, stringFileInfoLength);
        QFETCH(int, internalNameLength);
        QFETCH(int, originalFilenameAt);
        QFETCH(int, originalFilenameLength);
        QFETCH(int, varFileInfoAt);

        const QByteArray block = buildVersionBlock(programVersionInfo(title));
        QCOMPARE(block.size(), rootLength);
        QCOMPARE(word(block, 0), rootLength);
        // Root header: 6 bytes, then a 32-byte key ending at 38, padded to 40. The 52-byte fixed
        // part then runs to 92, where StringFileInfo begins.
        QCOMPARE(word(block, 2), 52); // the fixed part
        QCOMPARE(word(block, 4), 0);
        QCOMPARE(QByteArrayView(block).sliced(6, 32),
                 QByteArrayView(reinterpret_cast<const char *>(u"VS_VERSION_INFO"), 32));
        QCOMPARE(word(block, 38), 0); // padding before the fixed part
        QCOMPARE(qFromLittleEndian<std::uint32_t>(block.constData() + 40), kFixedFileInfoSignature);

        // StringFileInfo straight after the fixed part, its one table after its 36-byte header.
        QCOMPARE(word(block, 92), stringFileInfoLength);
        // StringFileInfo's header is 6 bytes plus 15 key units (30 bytes), 36 in all, so its table
        // at 128 spans the rest. The table's own 24-byte header (6 + 9 key units) puts the first
        // string at 152.
        QCOMPARE(word(block, 128), stringFileInfoLength - 36);
        // The first three strings do not depend on the title: 50, 42 and 46 bytes, each aligned.
        QCOMPARE(word(block, 152), 50);
        // 152 + 50 = 202, aligned up to 204. Likewise 204 + 42 = 246, aligned to 248, and 248 + 46
        // = 294, aligned to 296 for InternalName.
        QCOMPARE(word(block, 204), 42);
        QCOMPARE(word(block, 248), 46);
        QCOMPARE(word(block, 296), internalNameLength);
        QCOMPARE(word(block, 298), title.size() + 1); // characters, with the null
        QCOMPARE(word(block, originalFilenameAt), originalFilenameLength);
        QCOMPARE(word(block, originalFilenameAt + 2), title.size() + 5);
        // StringFileInfo's length ends exactly where the last string ends, with no padding after
        // it.
        QCOMPARE(originalFilenameAt + originalFilenameLength, 92 + stringFileInfoLength);

        // 68 is VarFileInfo's 30-byte header padded to 32, plus the 36-byte Translation node: 30
        // bytes of header padded to 32, then a 4-byte value.
        QCOMPARE(word(block, varFileInfoAt), 68);
        QCOMPARE(word(block, varFileInfoAt + 32), 36); // Translation
        QCOMPARE(word(block, varFileInfoAt + 34), 4);
        QCOMPARE(block.right(4), QByteArray("\x09\x04\xB0\x04", 4));
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("odd length") << QStringLiteral("Wendalo");
        QTest::newRow("even length") << QStringLiteral("Quinsara");
        QTest::newRow("one letter") << QStringLiteral("Q");
        QTest::newRow("empty") << QString();
        QTest::newRow("outside Latin-1") << QStringLiteral("برنامج");
    }

    void roundTrip()
    {
        QFETCH(QString, title);
        // Builds and parses in one step, so builder and parser must agree for an empty title and
        // for one whose characters fall outside Latin-1.
        const std::optional<VersionInfo> parsed = parseVersionBlock(buildVersionBlock(programVersionInfo(title)));
        QVERIFY(parsed);
        verifyDeliverableBlock(*parsed, title);
    }

    // Each row spoils one field of Wendalo's block (offsets as in layout()); the parser must refuse it.
    void rejectsDamage_data()
    {
        QTest::addColumn<QByteArray>("block");
        // The rows' offsets rely on this block having Wendalo's layout, as traced in layout_data.
        const QByteArray good = buildVersionBlock(programVersionInfo(u"Wendalo"));
        QVERIFY(parseVersionBlock(good));
        const auto spoil = [&](auto change) {
            QByteArray bad = good;
            change(bad);
            return bad;
        };

        // Cutting the block at 400 leaves the root's stated 476 bytes running past the data.
        QTest::newRow("truncated") << good.left(400);
        QTest::newRow("length past the end") << spoil([](QByteArray &b) { setWord(b, 0, 480); });
        QTest::newRow("signature") << spoil([](QByteArray &b) { b[40] = 0; });
        QTest::newRow("root key") << spoil([](QByteArray &b) { b[6] = 'W'; });
        // Byte 414 is the first byte of the VarFileInfo key, so the child is no longer a known
        // one.
        QTest::newRow("unknown child") << spoil([](QByteArray &b) { b[408 + 6] = 'W'; });
        // The InternalName value sits at 328 to 343, so byte 342 is the start of its terminating
        // null.
        QTest::newRow("string without its null") << spoil([](QByteArray &b) { b[296 + 46] = 'x'; });
        // A value length of 20 units is 40 bytes from 328, ending at 368, past the node's end at
        // 344.
        QTest::newRow("string value past its node") << spoil([](QByteArray &b) { setWord(b, 296 + 2, 20); });
        // A length of 52 makes the first string's node two bytes longer than its header and value
        // fill, reaching 204, where the next string starts.
        QTest::newRow("string longer than its value") << spoil([](QByteArray &b) { setWord(b, 152, 52); });
        QTest::newRow("translation of two bytes") << spoil([](QByteArray &b) { setWord(b, 408 + 34, 2); });
        QTest::newRow("empty") << QByteArray();
    }

    void rejectsDamage()
    {
        QFETCH(QByteArray, block);
        QVERIFY(!parseVersionBlock(block));
    }

    void builtPrograms_data() { addProgramRows("path"); }

    void builtPrograms()
    {
        QFETCH(QString, path);
        QFile program(path);
        QVERIFY2(program.open(QIODevice::ReadOnly), qPrintable(path));
        const QByteArray file = program.readAll();
        const std::optional<QByteArray> section = elfSection(file, kSection);
        QVERIFY2(section, "no vs_version_info section");
        // The section must hold the block and nothing after it: its size equals the root length
        // stored in the block's first word.
        QCOMPARE(section->size(), word(*section, 0)); // the block and nothing else
        const std::optional<VersionInfo> info = parseVersionBlock(*section);
        QVERIFY(info);
        // The program's file name, without any extension, is the title whose strings the block
        // must carry.
        verifyDeliverableBlock(*info, QFileInfo(path).fileName());
    }
};

QTEST_GUILESS_MAIN(tst_VersionBlock)
#include "tst_version_block.moc"
