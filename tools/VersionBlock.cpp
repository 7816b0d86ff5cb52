/*
 * Writes and reads a Windows VS_VERSION_INFO block: a tree of nodes, each with a 16-bit length,
 * value length and type, a null-terminated UTF-16 key, padding to 32 bits, a value and then child
 * nodes. BlockWriter appends nodes in document order: start() returns a node's offset and finish()
 * later patches its length, so each child must be finished before its parent. BlockReader checks
 * every node against the bounds of its parent. parseVersionBlock accepts only the shape
 * buildVersionBlock writes: a binary root holding the fixed file info, with StringFileInfo and
 * VarFileInfo containers as its children.
 */
#include "VersionBlock.h"

#include "FileBytes.h"

#include <QtEndian>

namespace vornika {

namespace {

// A text node's value length counts 16-bit characters, while a binary node's counts bytes.
constexpr std::uint16_t kBinary = 0;
constexpr std::uint16_t kText = 1;
constexpr qsizetype kHeaderBytes = 6; // wLength, wValueLength, wType
// Thirteen dwords of fixed file info, 52 bytes.
constexpr std::uint16_t kFixedFileInfoBytes = 13 * 4;
constexpr std::uint32_t kFixedFileInfoStructVersion = 0x00010000;

constexpr QStringView kRootKey = u"VS_VERSION_INFO";
constexpr QStringView kStringFileInfoKey = u"StringFileInfo";
constexpr QStringView kVarFileInfoKey = u"VarFileInfo";
constexpr QStringView kTranslationKey = u"Translation";

// Rounds up to a multiple of 4: 5 becomes 8, and 8 stays 8.
qsizetype aligned(qsizetype at) { return (at + 3) & ~qsizetype(3); }

// Two version parts go in each dword; {1, 2, 3, 4} gives a high dword of 0x00010002 and a low
// dword of 0x00030004.
std::uint32_t versionHigh(const std::array<std::uint16_t, 4> &v) { return std::uint32_t(v[0]) << 16 | v[1]; }
std::uint32_t versionLow(const std::array<std::uint16_t, 4> &v) { return std::uint32_t(v[2]) << 16 | v[3]; }

class BlockWriter {
public:
    // Opens a node at the next 32-bit boundary, leaving its value aligned; finish() sets its length.
    qsizetype start(QStringView key, std::uint16_t valueLength, std::uint16_t type)
    {
        pad();
        const qsizetype at = m_out.size();
        // A placeholder length, which finish() overwrites.
        put16(0);
        put16(valueLength);
        put16(type);
        putText(key);
        // Aligns the value. For the root, 6 header bytes plus 32 bytes of "VS_VERSION_INFO" and
        // its null give 38, padded to 40.
        pad();
        return at;
    }

    // Padding after a node's last member belongs to its parent, not to the node.
    void finish(qsizetype at)
    {
        const qsizetype length = m_out.size() - at;
        // A length above 65535 cannot fit the 16-bit field; the truncated value is still written,
        // but result() then returns an empty array.
        if (length > 0xFFFF)
            m_tooLong = true;
        qToLittleEndian(std::uint16_t(length), m_out.data() + at);
    }

    void put16(std::uint16_t value) { m_out += le16(value); }

    void put32(std::uint32_t value) { m_out += le32(value); }

    void putText(QStringView text)
    {
        // QStringView iterates UTF-16 code units, so a surrogate pair is written as two words.
        for (const QChar c : text)
            put16(c.unicode());
        put16(0);
    }

    QByteArray result() const { return m_tooLong ? QByteArray() : m_out; }

private:
    void pad()
    {
        while (m_out.size() % 4 != 0)
            m_out.append('\0');
    }

    QByteArray m_out;
    bool m_tooLong = false;
};

struct Node {
    qsizetype end = 0; // one past the node's last byte
    std::uint16_t valueLength = 0;
    std::uint16_t type = 0;
    QString key;
    // The value begins at the first 32-bit boundary after the key's terminating null.
    qsizetype valueAt = 0;
    qsizetype valueEnd = 0;
};

class BlockReader {
public:
    explicit BlockReader(QByteArrayView block)
        : m_block(block)
    { }

    std::uint16_t word(qsizetype at) const { return qFromLittleEndian<std::uint16_t>(m_block.data() + at); }
    std::uint32_t dword(qsizetype at) const { return qFromLittleEndian<std::uint32_t>(m_block.data() + at); }

    // The node at `at`, which must lie inside [at, limit) and start on a 32-bit boundary.
    std::optional<Node> node(qsizetype at, qsizetype limit) const
    {
        // The header is read only after at + 6 is known to lie within limit.
        if (at % 4 != 0 || at + kHeaderBytes > limit)
            return std::nullopt;
        Node n;
        const qsizetype length = word(at);
        n.end = at + length;
        n.valueLength = word(at + 2);
        n.type = word(at + 4);
        // A length below 6 is rejected, so every node ends past its start and children() always
        // moves forward.
        if (length < kHeaderBytes || n.end > limit || n.type > kText)
            return std::nullopt;
        qsizetype p = at + kHeaderBytes;
        for (;; p += 2) {
            // A key with no null before the node's end makes the node invalid.
            if (p + 2 > n.end)
                return std::nullopt;
            const std::uint16_t c = word(p);
            if (c == 0)
                break;
            n.key.append(QChar(c));
        }
        n.valueAt = aligned(p + 2);
        n.valueEnd = n.valueAt + (n.type == kText ? 2 * qsizetype(n.valueLength) : qsizetype(n.valueLength));
        // A node with no value may have its aligned value start past its end; children() then
        // finds no children.
        if (n.valueLength > 0 && n.valueEnd > n.end)
            return std::nullopt;
        return n;
    }

    // Visits every child of parent, each on the next 32-bit boundary after the one before.
    template <typename Visit> bool children(const Node &parent, Visit visit) const
    {
        for (qsizetype at = aligned(parent.valueEnd); at < parent.end;) {
            const std::optional<Node> child = node(at, parent.end);
            if (!child || !visit(*child))
                return false;
            // Each sibling starts on the aligned end of the previous one, because padding after a
            // node is not counted in its length.
            at = aligned(child->end);
        }
        return true;
    }

    // A text value of valueLength characters, the last of them the terminating null.
    std::optional<QString> text(const Node &n) const
    {
        // The value must fill the node exactly and end in a null. A value length of 0 is rejected
        // because the count includes that null.
        if (n.type != kText || n.valueLength == 0 || n.valueEnd != n.end || word(n.valueEnd - 2) != 0)
            return std::nullopt;
        QString value;
        for (qsizetype p = n.valueAt; p < n.valueEnd - 2; p += 2)
            value.append(QChar(word(p)));
        return value;
    }

private:
    QByteArrayView m_block;
};

bool isContainer(const Node &n, QStringView key) { return n.key == key && n.type == kText && n.valueLength == 0; }

bool readStringFileInfo(const BlockReader &reader, const Node &info, VersionInfo &out)
{
    return reader.children(info, [&](const Node &table) {
        // A string table's key must be 8 characters long, like the "040904B0" key that
        // programVersionInfo writes.
        if (table.type != kText || table.valueLength != 0 || table.key.size() != 8)
            return false;
        StringTable parsed{table.key, {}};
        const bool ok = reader.children(table, [&](const Node &entry) {
            const std::optional<QString> value = reader.text(entry);
            if (!value)
                return false;
            parsed.strings.append({entry.key, *value});
            return true;
        });
        // The table is appended even when one of its entries fails, but the false result then
        // fails the whole parse.
        out.stringTables.append(parsed);
        return ok;
    });
}

bool readVarFileInfo(const BlockReader &reader, const Node &info, VersionInfo &out)
{
    return reader.children(info, [&](const Node &var) {
        // Translation must be binary, a whole number of dwords, and fill its node exactly.
        if (var.key != kTranslationKey || var.type != kBinary || var.valueLength % 4 != 0 || var.valueEnd != var.end)
            return false;
        for (qsizetype p = var.valueAt; p < var.valueEnd; p += 4)
            out.translations.append(reader.dword(p));
        return true;
    });
}

} // namespace

// Uses default fixed info, one string table of five entries and one translation; the title
// supplies InternalName, and OriginalFilename is the title with ".exe" appended.
VersionInfo programVersionInfo(QStringView title)
{
    const QString name = title.toString();
    return VersionInfo{
        FixedFileInfo{},
        {StringTable{QStringLiteral("040904B0"),
                     {{QStringLiteral("ProductName"), QStringLiteral("Vornika1")},
                      {QStringLiteral("FileVersion"), QStringLiteral("1.00")},
                      {QStringLiteral("ProductVersion"), QStringLiteral("1.00")},
                      {QStringLiteral("InternalName"), name},
                      {QStringLiteral("OriginalFilename"), name + QStringLiteral(".exe")}}}},
        {0x04B0'0409},
    };
}

QByteArray buildVersionBlock(const VersionInfo &info)
{
    BlockWriter w;
    const qsizetype root = w.start(kRootKey, kFixedFileInfoBytes, kBinary);
    const FixedFileInfo &f = info.fixed;
    // Signature, structure version, the two packed versions, the flags and type fields, and two
    // zero dwords, making thirteen in all to match kFixedFileInfoBytes.
    for (const std::uint32_t field : {kFixedFileInfoSignature,
                                      kFixedFileInfoStructVersion,
                                      versionHigh(f.fileVersion),
                                      versionLow(f.fileVersion),
                                      versionHigh(f.productVersion),
                                      versionLow(f.productVersion),
                                      f.fileFlagsMask,
                                      f.fileFlags,
                                      f.fileOs,
                                      f.fileType,
                                      f.fileSubtype,
                                      std::uint32_t(0),
                                      std::uint32_t(0)})
        w.put32(field);

    // An empty list leaves its container out entirely; the parser accepts that absence.
    if (!info.stringTables.isEmpty()) {
        const qsizetype fileInfo = w.start(kStringFileInfoKey, 0, kText);
        for (const StringTable &table : info.stringTables) {
            const qsizetype tableAt = w.start(table.key, 0, kText);
            for (const auto &[key, value] : table.strings) {
                // The value length counts the characters plus the terminating null that putText
                // writes, which is the form text() requires when reading.
                const qsizetype entry = w.start(key, std::uint16_t(value.size() + 1), kText);
                w.putText(value);
                w.finish(entry);
            }
            w.finish(tableAt);
        }
        w.finish(fileInfo);
    }

    if (!info.translations.isEmpty()) {
        const qsizetype fileInfo = w.start(kVarFileInfoKey, 0, kText);
        const qsizetype var = w.start(kTranslationKey, std::uint16_t(4 * info.translations.size()), kBinary);
        for (const std::uint32_t translation : info.translations)
            w.put32(translation);
        w.finish(var);
        w.finish(fileInfo);
    }

    // The root is finished last so its length covers every child.
    w.finish(root);
    return w.result();
}

std::optional<VersionInfo> parseVersionBlock(QByteArrayView block)
{
    const BlockReader reader(block);
    const std::optional<Node> root = reader.node(0, block.size());
    if (!root || root->key != kRootKey || root->type != kBinary || root->valueLength != kFixedFileInfoBytes)
        return std::nullopt;

    const qsizetype at = root->valueAt;
    // The 52-byte value length checked above, together with node()'s bounds check, keeps every
    // dword read up to offset at + 48 inside the block.
    if (reader.dword(at) != kFixedFileInfoSignature || reader.dword(at + 4) != kFixedFileInfoStructVersion)
        return std::nullopt;
    const auto version = [&](qsizetype p) {
        const std::uint32_t high = reader.dword(p);
        const std::uint32_t low = reader.dword(p + 4);
        return std::array<std::uint16_t, 4>{std::uint16_t(high >> 16),
                                            std::uint16_t(high & 0xFFFF),
                                            std::uint16_t(low >> 16),
                                            std::uint16_t(low & 0xFFFF)};
    };
    VersionInfo info;
    // Each version takes 8 bytes, at offsets 8 and 16; the flags, OS, type and subtype follow one
    // dword each, from offset 24.
    info.fixed.fileVersion = version(at + 8);
    info.fixed.productVersion = version(at + 16);
    info.fixed.fileFlagsMask = reader.dword(at + 24);
    info.fixed.fileFlags = reader.dword(at + 28);
    info.fixed.fileOs = reader.dword(at + 32);
    info.fixed.fileType = reader.dword(at + 36);
    info.fixed.fileSubtype = reader.dword(at + 40);

    // A child with any other key rejects the whole block, while a container that appears twice
    // appends its contents again.
    const bool ok = reader.children(*root, [&](const Node &child) {
        if (isContainer(child, kStringFileInfoKey))
            return readStringFileInfo(reader, child, info);
        if (isContainer(child, kVarFileInfoKey))
            return readVarFileInfo(reader, child, info);
        return false;
    });
    if (!ok)
        return std::nullopt;
    return info;
}

} // namespace vornika
