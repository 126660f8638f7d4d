/*
 * Detects a compound file that was cut off by walking its FAT, where entry n describes sector n:
 * an entry in use must belong to a sector that lies whole within the stream. The header yields the
 * sector size and the first FAT sectors, ListFatSectors follows the DIFAT for the others, and
 * Sectors checks bounds before each read. Damage found on the way is thrown, and com::Guard turns
 * it into the result.
 */
#include "storage/compound_file_length.h"

#include <algorithm>
#include <vector>

#include "storage/stream_archive.h"

namespace vantrel {
namespace {

constexpr ULONGLONG kSignature = 0xE11AB1A1E011CFD0;
constexpr DWORD kFreeSector = 0xFFFFFFFF;

// As [MS-CFB] lays it out. The FAT has an entry for each sector; the DIFAT lists the sectors of the FAT.
struct Header {
    ULONGLONG signature;
    BYTE unused1[22];
    WORD sectorShift;
    BYTE unused2[12];
    DWORD fatSectorCount;
    BYTE unused3[20];
    DWORD firstDifatSector;
    DWORD difatSectorCount;
    DWORD difat[109];
};
static_assert(sizeof(Header) == 512);

// The sectors that a file holds whole, after the one of its header.
class Sectors {
public:
    Sectors(CArchiveBase& file, DWORD size) : file_(file), size_(size) {}

    // The header takes up the first sector's space, so with 512 bytes sector 0 ends at 1024. The
    // 64-bit index keeps 0xFFFFFFFF from wrapping.
    bool Has(ULONGLONG index) const { return (index + 2) * size_ <= length_; }

    std::vector<DWORD> Read(DWORD index) const {
        if (!Has(index)) throw com::Error(STG_E_DOCFILECORRUPT);
        std::vector<DWORD> entries(size_ / sizeof(DWORD));
        // Fits a DWORD, because Has has shown that the sector ends within length_.
        file_.Seek((index + 1) * size_);
        file_.ReadBytes(entries.data(), size_);
        return entries;
    }

private:
    CArchiveBase& file_;
    DWORD size_;
    DWORD length_ = file_.GetLength();
};

std::vector<DWORD> ListFatSectors(const Header& header, const Sectors& sectors) {
    std::vector<DWORD> list(std::begin(header.difat), std::end(header.difat));
    // The last entry of a DIFAT sector is the number of the next one, so 512 bytes give 127 FAT
    // sectors. Each pass lengthens the list, so even a chain that runs in a circle ends.
    for (DWORD next = header.firstDifatSector; list.size() < header.fatSectorCount;) {
        const std::vector<DWORD> entries = sectors.Read(next);
        list.insert(list.end(), entries.begin(), entries.end() - 1);
        next = entries.back();
    }
    // Drops unused slots: the header alone always contributes 109.
    list.resize(header.fatSectorCount);
    return list;
}

}  // namespace

HRESULT CheckCompoundFileLength(IStream* file) noexcept {
    return com::Guard([&] {
        CStreamArchive archive(ArchiveLoad, file);
        Header header{};
        archive.Seek(0);
        // A shorter stream leaves the rest of the header zero.
        archive.ReadBytes(&header, std::min<DWORD>(sizeof header, archive.GetLength()));
        if (header.signature != kSignature) return S_OK;
        if (header.sectorShift != 9 && header.sectorShift != 12) return STG_E_DOCFILECORRUPT;

        const Sectors sectors(archive, 1 << header.sectorShift);
        if (!sectors.Has(header.fatSectorCount)) return STG_E_DOCFILECORRUPT;  // also bounds the work below
        ULONGLONG index = 0;
        for (const DWORD fatSector : ListFatSectors(header, sectors)) {
            for (const DWORD entry : sectors.Read(fatSector)) {
                // The last FAT sector usually has entries beyond the end of the file; those must
                // be free.
                if (entry != kFreeSector && !sectors.Has(index)) return STG_E_DOCFILECORRUPT;
                ++index;
            }
        }
        return S_OK;
    });
}

}  // namespace vantrel
