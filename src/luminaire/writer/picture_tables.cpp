/*
 * Stores a product's pictures and user pictures, each as a file in the picture folder and a row
 * that names it. Both ways go through WritePictureFile, which settles the name, checks it against
 * the column and calls the save operation it is given. The file comes before its row, so a save
 * that fails and leaves no file adds no row. Without a picture folder nothing is written.
 */
#include "luminaire/writer/picture_tables.h"

#include <olectl.h>
#include <shlwapi.h>

#include <cwchar>

#include <fmt/xchar.h>

#include "luminaire/file_names.h"
#include "luminaire/object_model_walks.h"
#include "luminaire/writer/model_values.h"

namespace vantrel {
namespace {

// The columns that keep the files' names.
constexpr long kPictureFile = 3;
// Columns count from 0, and the row's own id takes the first. WriteUserPicture sets the article id
// as column 1 and the file's name as column 2; in "Picture" the kind stands between them, which
// makes it 3.
constexpr long kUserPictureFile = 2;

// `save` writes the picture to the path that it is given. Gives the file's name, or nothing when the column
// would cut it: a cut name leads to no file, so none is written.
std::optional<std::wstring> WritePictureFile(const WriteContext& context, const std::wstring& source,
                                             const ColumnWidth& column, const auto& save) {
    // The source may be a whole path, of which only the last part counts: "a\b\lamp.jpg" gives
    // "lamp.jpg".
    const std::wstring name = CleanFileName(PathFindFileNameW(source.c_str()));
    if (!column.KeepsWhole(name)) return std::nullopt;
    const com::Bstr path(context.files.Prepare(context.pictureFolder, name));
    const HRESULT result = save(path.Get());
    if (!PathFileExistsW(path.Get())) com::ThrowIfFailed(result);
    return name;
}

HRESULT SavePictureObject(IPicture& picture, BSTR path) {
    const auto dispatch = com::TryAs<IDispatch>(&picture);
    // A picture without IDispatch, or one that OleSavePictureFile refuses, goes the longer way
    // below.
    if (dispatch && SUCCEEDED(OleSavePictureFile(dispatch.Get(), path))) return S_OK;

    // By way of memory, so that a picture that cannot be saved leaves no empty file to be recorded.
    ComPtr<IStream> memory;
    RETURN_IF_FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &memory));
    LONG size = 0;
    RETURN_IF_FAILED(picture.SaveAsFile(memory.Get(), TRUE, &size));
    ULARGE_INTEGER length{};
    // Seeking to the end gives the length for CopyTo. The stream must then be wound back, as
    // CopyTo starts at the current position and would otherwise find nothing to copy.
    RETURN_IF_FAILED(memory->Seek({}, STREAM_SEEK_END, &length));
    RETURN_IF_FAILED(memory->Seek({}, STREAM_SEEK_SET, nullptr));
    ComPtr<IStream> file;
    RETURN_IF_FAILED(SHCreateStreamOnFileW(path, STGM_CREATE | STGM_WRITE, &file));
    return memory->CopyTo(file.Get(), length, nullptr, nullptr);
}

void WriteUserPicture(const WriteContext& context, IProductExtras& extras, const XmlElement& element,
                      long articleId) {
    const std::optional<std::wstring> indexText = element.GetXmlAttribute(L"Index");
    if (!indexText) return;
    const long index = std::wcstol(indexText->c_str(), nullptr, 10);
    // A getter that fails throws here, before there is a file or a row, and WriteUserPictures goes
    // on with the next element.
    const ComPtr<IPicture> picture = ValueOf(extras, &IProductExtras::GetUserPicture, index);
    const CWriteQueryHelperBase table(context.database, L"UserPicture");
    const std::optional<std::wstring> file =
        WritePictureFile(context, element.GetXmlAttribute(L"PictureSource").value_or(L""),
                         table.GetColumnWidth(kUserPictureFile),
                         [&](BSTR path) { return SavePictureObject(*picture.Get(), path); });
    if (!file) return;
    table.AddNewRow([&](Row& row) { row.Set(articleId, *file).MayEndHere().Set(index); });
}

}  // namespace

void WritePictures(const WriteContext& context, IProductModel& product, const Article& article) {
    if (context.pictureFolder.empty()) return;
    const CWriteQueryHelperBase table(context.database, L"Picture");
    ProductChildIterator pictures(&product);
    for (long index = 0; pictures.NextPicture(index);) {
        std::wstring source = pictures.CurrentPictureName();
        // The index keeps unnamed pictures of one article apart: base name "ab" and index 2 give
        // "ab_2.jpg".
        if (source.empty()) source = fmt::format(L"{}_{}.jpg", article.fileBaseName, index);
        Optionally([&] {
            const std::optional<std::wstring> file =
                WritePictureFile(context, source, table.GetColumnWidth(kPictureFile),
                                 [&](BSTR path) { return product.SavePicture(index, path); });
            if (!file) return;
            const long kind = ValueOf(*pictures.Extras(), &IProductExtras::get_PictureKind, index);
            // A picture without a kind keeps its file but gets no row.
            if (kind != PICTUREKIND_NONE) table.AddNewRow({article.id, kind, *file});
        });
    }
}

void WriteUserPictures(const WriteContext& context, IProductModel& product, const XmlElement& xml,
                       long articleId) {
    // User pictures are reached through IProductExtras alone, so a product that lacks it has none
    // to write.
    const auto extras = com::TryAs<IProductExtras>(&product);
    if (!extras || context.pictureFolder.empty()) return;
    for (const XmlElement& group : xml.Children(L"UserPictures")) {
        for (const XmlElement& element : group.Children()) {
            Optionally([&] { WriteUserPicture(context, *extras.Get(), element, articleId); });
        }
    }
}

}  // namespace vantrel
