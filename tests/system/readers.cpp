#include "system/readers.h"

#include <algorithm>
#include <utility>

#include "com/global_memory.h"
#include "communication/frame_format.h"
#include "communication/known_bytes.h"
#include "communication/message_format.h"
#include "idl/vantrel.h"
#include "luminaire/photometric_file_type.h"
#include "luminaire/product_storage.h"
#include "luminaire/reader/spectrum_text.h"
#include "luminaire/update/product_names.h"
#include "luminaire/update/update_description.h"
#include "registration/manufacturer_info.h"
#include "registration/plug_in_registrator_base.h"
#include "storage/compound_file_length.h"
#include "storage/csv_file.h"
#include "storage/idea_processor.h"
#include "storage/line_2d.h"
#include "storage/package.h"
#include "storage/package_archive.h"
#include "storage/streams.h"
#include "support/control_persistence.h"
#include "support/sample_product.h"
#include "system/compound_file.h"

namespace vantrel::test {
namespace {

namespace wire = Tessfeld::Communication;
using namespace std::string_literals;

constexpr wchar_t kPassPhrase[] = L"sesame";
const wire::Bytes kSessionKey(32, 7);

wire::ByteView View(const std::string& bytes) {
    return wire::BytesOf(bytes.data(), bytes.size());
}

std::string Text(wire::ByteView bytes) {
    return {bytes.begin(), bytes.end()};
}

std::string Example(const std::wstring& name) {
    return ReadWholeFile(SourcePath(L"examples/" + name));
}

// Messages and frames

void ReadValues(const wire::MessageParts& parts) {
    for (const wire::MessagePart& part : parts) {
        part.GetString();
        part.GetInt();
        part.GetInt64();
        ReadValues(part.Children());
    }
}

Reader Message(const ScratchFolder&) {
    return {{Text(wire::known::kSampleMessage)}, [](const std::string& bytes) {
                wire::Message message;
                if (!DeserializeMessage(View(bytes), message)) return false;
                ReadValues(message.Parts());
                wire::Bytes passedOn;
                return SerializeMessage(message, passedOn);
            }};
}

wire::Frame SampleFrame(bool encrypted) {
    wire::Message message;
    DeserializeMessage(wire::known::kSampleMessage, message);
    return BuildFrame(message, encrypted, kSessionKey).value();
}

// As a connection does, it looks for the next frame after a bad one.
Reader Frames(const ScratchFolder&) {
    std::string sample;
    for (const wire::Frame& frame : {SampleFrame(true), SampleFrame(false)})
        sample += Text(wire::BytesOf(&frame.header)) + Text(frame.payload);

    return {{sample}, [](const std::string& bytes) {
                wire::ByteView rest = View(bytes);
                const auto take = [&](std::span<uint8_t> into) {
                    const size_t count = std::min(into.size(), rest.size());
                    std::ranges::copy(std::exchange(rest, rest.subspan(count)).first(count), into.begin());
                    return count == into.size();
                };
                int messages = 0;
                while (!rest.empty()) {
                    const auto header = wire::ReadFrameHeader(take);
                    if (!header) continue;
                    wire::Frame frame{*header, wire::Bytes(header->payloadSize)};
                    if (take(frame.payload) && OpenFrame(frame, kSessionKey)) ++messages;
                }
                return messages > 0;
            }};
}

// A hostile peer sends the right digest with it, which gets it past the checks of the frame.
Reader ProtectedPayload(const ScratchFolder&) {
    const wire::Frame sample = SampleFrame(true);
    return {{Text(sample.payload)}, [header = sample.header](const std::string& bytes) {
                wire::Frame frame{header, {bytes.begin(), bytes.end()}};
                frame.header.payloadDigest = wire::ComputeSha1(frame.payload);
                return OpenFrame(frame, kSessionKey).has_value();
            }};
}

Reader PublicKey(const ScratchFolder&) {
    return {{Text(wire::known::kPublicKey)}, [](const std::string& key) {
                return wire::VerifySignature(View(key), View("challenge"), wire::known::kSignature);
            }};
}

// Archives and packages

Reader Archive(const ScratchFolder&) {
    const auto sample = StreamOf();
    CStreamArchive out(ArchiveStore, sample.Get());
    CLine2D line;
    out.Store(L"a text");
    out.Store(L"short");
    out.Store(com::GlobalMemory(GlobalAlloc(GHND, 10)));
    for (CPersistObj* object : std::initializer_list<CPersistObj*>{&line, nullptr, &line}) out.Store(object);

    return {{BytesOf(sample)}, [](const std::string& bytes) {
                CStreamArchive in(ArchiveLoad, StreamOf(bytes).Get());
                std::wstring text;
                wchar_t buffer[8];
                com::GlobalMemory block;
                std::shared_ptr<CPersistObj> objects[3];
                in.Load(text);
                in.Load(std::span<wchar_t>(buffer));
                in.Load(block);
                for (auto& object : objects) in.Load(object);
                return true;
            }};
}

std::string SamplePackage(const ScratchFolder& folder) {
    const std::wstring path = folder / L"sample.opk";
    for (const wchar_t* stream : {L"LUMORA/Default/Config.txt", L"LUMORA/2057/Config.txt"}) {
        constexpr std::string_view kSettings =
            "\xEF\xBB\xBF"
            "DisplayName=Lumora\r\nPlugInDataType=2\r\n";
        CPackageArchive archive(ArchiveStore);
        archive.Open(path, {}, stream);
        archive.WriteBytes(kSettings.data(), kSettings.size());
    }
    return ReadWholeFile(path);
}

std::string Encrypted(const std::string& bytes) {
    const auto encrypted = StreamOf();
    CIDEAProcessor(kPassPhrase).Encrypt(StreamOf(bytes).Get(), encrypted.Get());
    return BytesOf(encrypted);
}

bool ReadPackage(const std::wstring& path) {
    ComPtr<IStorage> root;
    com::ThrowIfFailed(OpenPackageStorage(path, kPassPhrase, root, true));
    bool described = false;
    for (const std::wstring& name : ListStorages(root.Get())) {
        ComPtr<IStorage> manufacturer;
        com::ThrowIfFailed(OpenSubStorage(name, root.Get(), manufacturer, true));
        described |=
            GetConfigLong(GetManufacturerConfig(manufacturer.Get(), 2057), L"PlugInDataType").has_value();
    }
    return described;
}

Reader PlainPackage(const ScratchFolder& folder) {
    return {{SamplePackage(folder)},
            [&](const std::string& bytes) { return ReadPackage(folder.Write(L"plain.opk", bytes)); },
            &Mutator::Elements};
}

Reader EncryptedPackage(const ScratchFolder& folder) {
    return {
        {SamplePackage(folder)},
        [&](const std::string& bytes) { return ReadPackage(folder.Write(L"secret.opk", Encrypted(bytes))); },
        &Mutator::Elements};
}

Reader PackageCipher(const ScratchFolder&) {
    return {{Encrypted("a text that ends inside a block")}, [](const std::string& bytes) {
                CIDEAProcessor(kPassPhrase).Decrypt(StreamOf(bytes).Get(), StreamOf().Get());
                return true;
            }};
}

Reader CompoundFileSectors(const ScratchFolder& folder) {
    return {{SamplePackage(folder)},
            [](const std::string& bytes) { return CheckCompoundFileLength(StreamOf(bytes).Get()) == S_OK; }};
}

// Texts

Reader TextFile(const ScratchFolder&) {
    return {{"a=1\tb \xE4\r\n\r\n c = 2\r", "\xEF\xBB\xBFk=\xC3\xA4\xE2\x82\xAC\xF0\x9F\x92\xA1\n",
             "\xFF\xFEk\0=\0\x3D\xD8\xA1\xDC\r\0\n\0"s, "\xFE\xFF\0k\0=\x20\xAC\0\n"s},
            [](const std::string& bytes) {
                CCsvFile file;
                bool hasSetting = false;
                file.LoadFromStream(StreamOf(bytes).Get());
                for (std::vector<std::wstring> fields; file.ReadRecord(fields);) {
                    for (std::wstring key, value; const std::wstring& field : fields)
                        hasSetting |= SplitKeyValue(field, key, value);
                }
                return hasSetting;
            }};
}

Reader IniFile(const ScratchFolder& folder) {
    const std::string perLanguage =
        "[Common]\nManufacturer=Lumora\nPlugInType=4\nPlugInDataType=2\n[HTML]\nProtocol=orrelo://\n"
        "1031=\"de start.htm\" top\n2057=http://lumora.example/\n[Executable]\nDefault=..\\run.exe /s\n";
    // Windows may answer from what it remembers of a file, so each has a name of its own.
    return {{Example(L"plug_in/plugin.ini"), perLanguage}, [&, number = 0](const std::string& bytes) mutable {
                const std::wstring path = folder.Write(std::to_wstring(++number) + L".ini", bytes);
                const HRESULT result = CPlugInRegistratorBase().LoadFromIniFile(path);
                DeleteFileW(path.c_str());
                return SUCCEEDED(result);
            }};
}

Reader Spectrum(const ScratchFolder&) {
    return {{"380 0,25\r\n400\t1.5e-1 x\n\n390 1\r"}, [](const std::string& bytes) {
                std::vector<long> wavelengths;
                std::vector<double> values;
                return ParseSpectrumText({bytes.begin(), bytes.end()}, wavelengths, values);
            }};
}

Reader PhotometricDetection(const ScratchFolder& folder) {
    return {
        {SmallEulumdat("Punto"), Example(L"photometry/high_bay.ies"), "CIBSE/1\r\n1\r\n", "LTLI\r\n1\r\n"},
        [&](const std::string& bytes) {
            return DetectPhotometricFileType(folder.Write(L"unknown", bytes)) !=
                   PhotometricFileType::kUnknown;
        }};
}

// Luminaires and updates

Reader PhotometricFile(const ScratchFolder& folder) {
    return {{SmallEulumdat("Punto"), Example(L"photometry/high_bay.ies")},
            [&, creator = Create<IULDCreator>(CLSID_ULDCreator)](const std::string& bytes) {
                ComPtr<IDispatch> product;
                return SUCCEEDED(creator->CreateFromFile(B(folder.Write(L"unknown", bytes)), &product));
            }};
}

// As the reader takes it from a catalogue's row.
Reader StoredImage(const ScratchFolder&) {
    CGlobalStorage sample;
    Require(sample.SaveObject(MakePlainProduct().Get()));
    return {{Text(sample.ToBytes())},
            [](const std::string& bytes) {
                CGlobalStorage image;
                com::ThrowIfFailed(image.FromSafeArray(com::Variant::ByteArray(View(bytes))));
                ComPtr<IStorage> storage;
                com::ThrowIfFailed(image.GetStorage(storage));
                ComPtr<IProductModelDb> product;
                return SUCCEEDED(LoadProductFromStorage(storage.Get(), IID_PPV_ARGS(&product)));
            },
            &Mutator::Elements};
}

// The present form, and the oldest one: no description, and products that are named in decimal.
std::vector<std::string> SampleUpdates(const ScratchFolder& folder) {
    const auto update = Create<ISLDHelper>(CLSID_SLDHelper);
    Require(update->AddProduct(MakePlainProduct({.articleId = 4711}).Get()));
    Require(update->put_Description(B(L"Autumn")));
    Require(update->AddSLDOperation(4711, SLDOP_ADD_ALWAYS));
    Require(update->AddSLDOperation(12, SLDOP_REMOVE));
    Require(update->SaveFile(B(folder / L"sample.sld")));

    const std::string present = ReadWholeFile(folder / L"sample.sld");
    return {present, EditCompoundFile(present, [](IStorage& file) {
                RemoveDescription(file);
                Require(file.RenameElement(ProductStorageName(4711).c_str(), L"Article 4711"));
            })};
}

// What is ours to read in an update, without the files that loading it makes.
Reader UpdateContents(const ScratchFolder& folder) {
    return {SampleUpdates(folder),
            [](const std::string& bytes) {
                std::vector<long> articleIds;
                EditCompoundFile(bytes, [&](IStorage& file) {
                    com::ThrowIfFailed(RenameOlderStorages(file));
                    ReadDescription(file);
                    com::ThrowIfFailed(AdoptArticles(file, articleIds));
                });
                return !articleIds.empty();
            },
            &Mutator::Elements};
}

Reader UpdateFile(const ScratchFolder& folder) {
    return {SampleUpdates(folder),
            [&](const std::string& bytes) {
                const auto update = Create<ISLDHelper>(CLSID_SLDHelper);
                com::ThrowIfFailed(update->LoadFile(B(folder.Write(L"update.sld", bytes))));
                for (const auto list : {&ISLDHelper::get_Products, &ISLDHelper::get_SLDOperations}) {
                    const auto items = As<IStaticCollection>(Get(update, list));
                    for (long i = 0; i < Get(items, &IStaticCollection::get_Count); ++i) {
                        com::Variant item;
                        com::ThrowIfFailed(items->get_Item(com::Variant(i), item.Put()));
                    }
                }
                return true;
            },
            &Mutator::Elements};
}

// What a page or a document has kept of a control.
template <const CLSID& kControl>
Reader ControlState(const ScratchFolder&) {
    return {{BytesOf(Saved(Create<IDispatch>(kControl)))}, [](const std::string& bytes) {
                return SUCCEEDED(Create<IPersistStreamInit>(kControl)->Load(StreamOf(bytes).Get()));
            }};
}

constexpr Format kFormats[] = {
    {"Message", Message},
    {"Frames", Frames},
    {"ProtectedPayload", ProtectedPayload},
    {"PublicKey", PublicKey},
    {"Archive", Archive},
    {"PlainPackage", PlainPackage},
    {"EncryptedPackage", EncryptedPackage},
    {"PackageCipher", PackageCipher},
    {"CompoundFileSectors", CompoundFileSectors},
    {"TextFile", TextFile},
    {"IniFile", IniFile},
    {"Spectrum", Spectrum},
    {"PhotometricDetection", PhotometricDetection},
    {"PhotometricFile", PhotometricFile},
    {"StoredImage", StoredImage},
    {"UpdateContents", UpdateContents},
    {"UpdateFile", UpdateFile},
    {"ComboBoxState", ControlState<CLSID_DatabaseComboBox>},
    {"ViewerState", ControlState<CLSID_ULDView>},
};

}  // namespace

std::span<const Format> AllFormats() {
    return kFormats;
}

}  // namespace vantrel::test
