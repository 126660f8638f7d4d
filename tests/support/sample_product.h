// Luminaires for tests, built through the registered object model.
#pragma once

#include <string>

#include "com/ptr.h"
#include "idl/luminaire_model.h"

namespace vantrel::test {

struct ProductOptions {
    std::wstring manufacturer = L"Brellmark";
    long articleId = 4711;
    long timeStamp = 100;

    // Products with different seeds differ in all their other values, and share no name.
    int seed = 0;

    // Only a product without a 3-D model has its data items' models written beside a catalogue.
    bool productModel = true;
};

// A product in which every property is set, each to a value of its own. The texts are in German, Russian and
// British English, and hold both kinds of quote. It has a photo and a second picture, the user pictures 0 and
// 1, user properties with and without an index, three mounting types, a filter controller, and
//
//     data item 0, whose DataItemNumber2 is 1
//         a sub-item with one light-emitting object
//         two light-emitting objects, and an emergency one
//     data item 1
//         one light-emitting object
//
// Each light-emitting object has its photometry, maintenance factors, two selection records and two lamp
// data; each lamp data has maintenance factors and a spectrum, and the first of the two a photometry. Numbers
// are exact in six decimals, and colour rendering indexes are those that their groups give back.
ComPtr<IProductModelDb> MakeFullProduct(const ProductOptions& options = {});

// The least that makes a luminaire: English texts, and one data item, light-emitting object and lamp data.
ComPtr<IProductModelDb> MakePlainProduct(const ProductOptions& options = {});

// The bytes of a BMP file in one colour.
std::string SolidBitmap(int width, int height, COLORREF colour);

// The bytes of a short EULUMDAT file: a rotationally symmetric downlight with one lamp.
std::string SmallEulumdat(std::string_view name, int peakIntensity = 300);

}  // namespace vantrel::test
