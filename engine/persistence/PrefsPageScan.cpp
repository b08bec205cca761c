/*
 * Salvages rows of the prefs table from a damaged database by reading its pages directly, without
 * SQLite. The file and its write-ahead log are read whole; ReadWal picks the committed pages, and
 * PageSet lays them over the file's. Each page is then tested as a table leaf, without walking the
 * tree, so rows survive a broken parent page. Cells go through CellPayload and DecodeRow, and
 * whatever does not fit is skipped. Page views point into the two strings held by ScanPrefsPages,
 * which must outlive them.
 */
#include "engine/persistence/PrefsPageScan.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {
namespace {

using Bytes = std::string_view;

constexpr std::uint32_t kMinPageSize = 512;
constexpr std::uint32_t kMaxPageSize = 65536;
constexpr std::size_t kDatabaseHeaderSize = 100;
constexpr std::size_t kWalHeaderSize = 32;
constexpr std::size_t kWalFrameHeaderSize = 24;
constexpr unsigned char kTableLeafPage = 0x0d;

// A file that cannot be opened reads as empty, so a missing log simply yields no pages.
std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Going through unsigned char keeps bytes above 0x7f from being sign-extended, and the 32-bit
// result can be shifted by 24 without signed overflow. The caller checks the range.
std::uint32_t Byte(Bytes b, std::size_t at) { return static_cast<unsigned char>(b[at]); }

std::uint32_t BigEndian32(Bytes b, std::size_t at) {
    return Byte(b, at) << 24 | Byte(b, at + 1) << 16 | Byte(b, at + 2) << 8 | Byte(b, at + 3);
}

std::uint32_t BigEndian16(Bytes b, std::size_t at) { return Byte(b, at) << 8 | Byte(b, at + 1); }

bool IsPageSize(std::uint32_t size) { return size >= kMinPageSize && size <= kMaxPageSize && (size & (size - 1)) == 0; }

// The page size and reserved bytes the file's own header gives, when the header is whole.
std::optional<std::uint32_t> HeaderPageSize(Bytes file) {
    // The length is given because the signature's sixteenth byte is a NUL, which would otherwise
    // end the string early.
    if (file.size() < kDatabaseHeaderSize || file.substr(0, 16) != Bytes("SQLite format 3\0", 16)) return std::nullopt;
    const std::uint32_t raw = BigEndian16(file, 16);
    // 65536 does not fit in the 16-bit field, so the format stores it as 1.
    const std::uint32_t size = raw == 1 ? kMaxPageSize : raw;
    return IsPageSize(size) ? std::optional(size) : std::nullopt;
}

std::uint32_t HeaderReservedBytes(Bytes file, std::uint32_t pageSize) {
    if (!HeaderPageSize(file)) return 0;
    const std::uint32_t reserved = Byte(file, 20);
    // The usable size thus stays above 480 bytes, which keeps the unsigned subtractions in
    // CellPayload from wrapping.
    return reserved < pageSize - 480 ? reserved : 0;
}

// The log's running checksum over 32-bit words, in the byte order its magic number names.
struct WalChecksum {
    bool bigEndian;
    std::uint32_t s0 = 0, s1 = 0;

    std::uint32_t Word(Bytes b, std::size_t at) const {
        return bigEndian ? BigEndian32(b, at) : Byte(b, at) | Byte(b, at + 1) << 8 | Byte(b, at + 2) << 16 | Byte(b, at + 3) << 24;
    }
    // Takes words in pairs and wraps modulo 2^32. From zero, the words 1, 2, 3, 4 give s0=1, s1=3,
    // then s0=7, s1=14. The slices passed in are multiples of 8 bytes long, so no tail is dropped.
    void Add(Bytes b) {
        for (std::size_t at = 0; at + 8 <= b.size(); at += 8) {
            s0 += Word(b, at) + s1;
            s1 += Word(b, at + 4) + s0;
        }
    }
    // The stored sums are big-endian whichever order the words are read in.
    bool Matches(Bytes b, std::size_t at) const { return BigEndian32(b, at) == s0 && BigEndian32(b, at + 4) == s1; }
};

struct Wal {
    std::uint32_t pageSize = 0;
    std::map<std::uint32_t, Bytes> pages;  // page number -> its newest committed version
};

// The frames of the log up to its last commit whose checksums and salts hold; a frame past a
// bad one, or past the last commit, was never part of the database.
Wal ReadWal(Bytes log) {
    Wal wal;
    if (log.size() < kWalHeaderSize) return wal;
    const std::uint32_t magic = BigEndian32(log, 0);
    if (magic != 0x377f0682 && magic != 0x377f0683) return wal;
    WalChecksum sum{magic == 0x377f0683};
    sum.Add(log.substr(0, 24));
    if (!sum.Matches(log, 24) || !IsPageSize(BigEndian32(log, 8))) return wal;
    wal.pageSize = BigEndian32(log, 8);
    const std::size_t frameSize = kWalFrameHeaderSize + wal.pageSize;
    // Frames wait here until a commit frame arrives; those still waiting when the loop ends are
    // dropped with the map.
    std::map<std::uint32_t, Bytes> pending;
    for (std::size_t at = kWalHeaderSize; at + frameSize <= log.size(); at += frameSize) {
        const Bytes frame = log.substr(at, frameSize);
        // SQLite changes the salts when it restarts the log, so a frame with other salts is left
        // over from an earlier round.
        if (BigEndian32(frame, 8) != BigEndian32(log, 16) || BigEndian32(frame, 12) != BigEndian32(log, 20)) break;
        // The sum runs on from the header through each frame, so order matters and one bad frame
        // ends the reading. Only the first 8 bytes of the frame header are covered, then the page.
        sum.Add(frame.substr(0, 8));
        sum.Add(frame.substr(kWalFrameHeaderSize));
        if (!sum.Matches(frame, 16)) break;
        pending[BigEndian32(frame, 0)] = frame.substr(kWalFrameHeaderSize);
        if (BigEndian32(frame, 4) != 0) {  // a commit: everything so far is the database
            for (auto& [number, page] : pending) wal.pages[number] = page;
            pending.clear();
        }
    }
    return wal;
}

// A SQLite varint: 7 bits a byte with the high bit set to go on, the ninth byte whole.
bool ReadVarint(Bytes b, std::size_t& at, std::uint64_t& value) {
    value = 0;
    for (int i = 0; i < 9; ++i) {
        if (at >= b.size()) return false;
        const std::uint32_t byte = Byte(b, at++);
        if (i == 8) {
            value = value << 8 | byte;
            return true;
        }
        value = value << 7 | (byte & 0x7f);
        if ((byte & 0x80) == 0) return true;
    }
    return true;
}

class PageSet {
public:
    PageSet(Bytes file, const Wal& wal, std::uint32_t pageSize, std::uint32_t reserved)
        : file_(file), wal_(wal), pageSize_(pageSize), usable_(pageSize - reserved) {}

    std::uint32_t Count() const {
        const auto inFile = static_cast<std::uint32_t>(file_.size() / pageSize_);
        // The map is ordered, so its last key is the log's highest page number. A log of another
        // page size is ignored here and in FromLog.
        const std::uint32_t inLog = wal_.pageSize == pageSize_ && !wal_.pages.empty() ? wal_.pages.rbegin()->first : 0;
        return std::max(inFile, inLog);
    }
    // The page's bytes up to its usable size; empty when neither the log nor the file has it.
    Bytes Page(std::uint32_t number) const {
        if (FromLog(number)) return wal_.pages.at(number).substr(0, usable_);
        const std::size_t at = static_cast<std::size_t>(number - 1) * pageSize_;
        // For page 0 the offset above wraps, so the number is tested as well; 0 is also what ends
        // an overflow chain.
        return number >= 1 && at + pageSize_ <= file_.size() ? file_.substr(at, usable_) : Bytes();
    }
    bool FromLog(std::uint32_t number) const { return wal_.pageSize == pageSize_ && wal_.pages.count(number) > 0; }
    std::uint32_t Usable() const { return usable_; }

private:
    Bytes file_;
    const Wal& wal_;
    std::uint32_t pageSize_;
    std::uint32_t usable_;
};

// The payload of a table leaf cell, gathered from its overflow pages when it spills.
std::optional<std::string> CellPayload(const PageSet& pages, Bytes page, std::size_t at) {
    std::uint64_t size = 0, rowid = 0;
    if (!ReadVarint(page, at, size) || !ReadVarint(page, at, rowid)) return std::nullopt;
    const std::uint64_t usable = pages.Usable();
    const std::uint64_t maxLocal = usable - 35;
    std::uint64_t local = size;
    // SQLite's rule for how much of a spilled payload stays in the leaf. With 4096 usable bytes
    // maxLocal is 4061 and minLocal 489: a size of 5000 gives k = 489 + 4511 % 4092 = 908, which
    // stays, and the other 4092 bytes fill one overflow page. A size of 4100 gives k = 4100, over
    // the limit, so 489 stay.
    if (size > maxLocal) {
        const std::uint64_t minLocal = (usable - 12) * 32 / 255 - 23;
        const std::uint64_t k = minLocal + (size - minLocal) % (usable - 4);
        local = k <= maxLocal ? k : minLocal;
    }
    if (at + local > page.size()) return std::nullopt;
    std::string payload(page.substr(at, local));
    if (local == size) return payload;
    if (at + local + 4 > page.size()) return std::nullopt;
    std::uint32_t next = BigEndian32(page, at + local);
    std::set<std::uint32_t> visited;  // a damaged chain may loop
    while (payload.size() < size) {
        const Bytes overflow = pages.Page(next);
        // An overflow page starts with the next page's number, so at least one byte must follow
        // those four. The payload grows only by pages really read, whatever size a damaged cell
        // claims.
        if (overflow.size() < 5 || !visited.insert(next).second) return std::nullopt;
        const std::size_t take = std::min<std::uint64_t>(size - payload.size(), overflow.size() - 4);
        payload.append(overflow.substr(4, take));
        next = BigEndian32(overflow, 0);
    }
    return payload;
}

std::int64_t BigEndianInt(Bytes b, std::size_t at, std::size_t length) {
    // Starting from all ones when the top bit is set extends the sign: the bytes ff 38 give -200.
    // At least one byte must be present.
    std::uint64_t value = Byte(b, at) & 0x80 ? ~std::uint64_t(0) : 0;
    for (std::size_t i = 0; i < length; ++i) value = value << 8 | Byte(b, at + i);
    return static_cast<std::int64_t>(value);
}

constexpr std::size_t kIntegerLengths[] = {0, 1, 2, 3, 4, 6, 8};

std::optional<std::size_t> ColumnLength(std::uint64_t serial) {
    if (serial >= 1 && serial <= 6) return kIntegerLengths[serial];
    if (serial == 7) return 8;
    if (serial == 8 || serial == 9) return 0;
    // Even serials are blobs and odd ones text: 18 is a blob and 19 a text, both of 3 bytes.
    if (serial >= 12) return static_cast<std::size_t>((serial - 12) / 2);
    return std::nullopt;  // NULL, which the table forbids, and the reserved types
}

bool IsText(std::uint64_t serial) { return serial >= 13 && serial % 2 == 1; }

// A record of exactly the prefs table's three columns, or nothing.
std::optional<PrefsRow> DecodeRow(Bytes record) {
    std::size_t at = 0;
    std::uint64_t headerSize = 0;
    if (!ReadVarint(record, at, headerSize) || headerSize > record.size()) return std::nullopt;
    std::uint64_t serials[3];
    int columns = 0;
    // The header size counts its own varint, so `at` already stands at the first serial. A fourth
    // column rejects the record.
    while (at < headerSize) {
        std::uint64_t serial = 0;
        if (columns == 3 || !ReadVarint(record, at, serial)) return std::nullopt;
        serials[columns++] = serial;
    }
    if (columns != 3 || !IsText(serials[0]) || !IsText(serials[1])) return std::nullopt;
    Bytes parts[3];
    std::size_t body = headerSize;
    for (int i = 0; i < 3; ++i) {
        const auto length = ColumnLength(serials[i]);
        // A length is below 2^63 after the halving, so this sum cannot wrap even for a damaged
        // serial.
        if (!length || body + *length > record.size()) return std::nullopt;
        parts[i] = record.substr(body, *length);
        body += *length;
    }
    PrefsRow row{std::string(parts[0]), std::string(parts[1])};
    if (row.type != "int" && row.type != "string") return std::nullopt;
    const std::uint64_t value = serials[2];
    // Serial 0 was already refused by ColumnLength, so 1 to 6 remain and the part is not empty.
    if (value <= 6) {
        row.storage = PrefsRow::Storage::Integer;
        row.integer = BigEndianInt(parts[2], 0, parts[2].size());
    } else if (value == 8 || value == 9) {
        row.storage = PrefsRow::Storage::Integer;
        row.integer = value == 9 ? 1 : 0;
    } else if (value == 7) {
        row.storage = PrefsRow::Storage::Real;
        const std::uint64_t bits = static_cast<std::uint64_t>(BigEndianInt(parts[2], 0, 8));
        static_assert(sizeof(double) == sizeof(bits));
        std::memcpy(&row.real, &bits, sizeof bits);
    } else {
        row.storage = IsText(value) ? PrefsRow::Storage::Text : PrefsRow::Storage::Blob;
        row.bytes = std::string(parts[2]);
    }
    return row;
}

// The rows of one table leaf page; page 1 holds the schema, never a row of ours.
void ScanLeaf(const PageSet& pages, std::uint32_t number, std::vector<PrefsRow>& rows) {
    const Bytes page = pages.Page(number);
    if (number == 1 || page.size() < 8 || Byte(page, 0) != kTableLeafPage) return;
    const std::uint32_t cells = BigEndian16(page, 3);
    for (std::uint32_t i = 0; i < cells && 8 + 2 * i + 2 <= page.size(); ++i) {
        const std::uint32_t cell = BigEndian16(page, 8 + 2 * i);
        // An offset inside the 8-byte page header cannot be a cell. A bad cell is skipped alone,
        // and the others on the page are still tried.
        if (cell < 8 || cell >= page.size()) continue;
        const auto payload = CellPayload(pages, page, cell);
        if (!payload) continue;
        if (auto row = DecodeRow(*payload)) rows.push_back(std::move(*row));
    }
}

std::vector<PrefsRow> ScanWithPageSize(Bytes file, const Wal& wal, std::uint32_t pageSize) {
    const PageSet pages(file, wal, pageSize, HeaderReservedBytes(file, pageSize));
    // Rows from log pages are kept apart so that they come first below: the first row with a key
    // wins, and a stale copy on an older file page is dropped.
    std::vector<PrefsRow> fromLog, fromFile;
    for (std::uint32_t number = 1; number <= pages.Count(); ++number)
        ScanLeaf(pages, number, pages.FromLog(number) ? fromLog : fromFile);
    std::vector<PrefsRow> rows;
    std::set<std::string> keys;
    for (auto* found : {&fromLog, &fromFile})
        for (auto& row : *found)
            if (keys.insert(row.key).second) rows.push_back(std::move(row));
    return rows;
}

}  // namespace

std::vector<PrefsRow> ScanPrefsPages(const std::filesystem::path& file) {
    const std::string bytes = ReadWhole(file);
    const std::string log = ReadWhole(file.string() + "-wal");
    const Wal wal = ReadWal(log);
    if (const auto size = HeaderPageSize(bytes)) return ScanWithPageSize(bytes, wal, *size);
    if (wal.pageSize != 0) return ScanWithPageSize(bytes, wal, wal.pageSize);
    // Neither header gave a page size, so each power of two from 512 to 65536 is tried and the one
    // yielding the most rows is kept; on a tie the smaller size stays.
    std::vector<PrefsRow> best;
    for (std::uint32_t size = kMinPageSize; size <= kMaxPageSize; size *= 2) {
        auto rows = ScanWithPageSize(bytes, wal, size);
        if (rows.size() > best.size()) best = std::move(rows);
    }
    return best;
}

}  // namespace engine
