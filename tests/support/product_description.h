// All that an object of the luminaire model holds, as lines that can be looked up and compared:
//
//     EXPECT_EQ(Describe(product)["Item[0].Light[1].Lamp[0].NrLamps"], "2");
//     EXPECT_EQ(Differences(Describe(original), Describe(copy), {"*.DataItemID", "ProductFlag"}), "");
#pragma once

#include <map>
#include <string>
#include <vector>

#include "com/ptr.h"

namespace vantrel::test {

// Values in UTF-8 by their paths. A path is made of the properties' own names and of these:
//
//     ArticleNo[1031]                         a language text, unless it is empty
//     MountingTypeValue1[4]                   for the bits of MountingTypes
//     Picture[0].Name, .Kind, .File           names are without their folder; files are a size and a digest
//     UserPicture[0].Name, .File
//     UserProperty[Colour.2][de]              "display name = value"
//     Model                                   if there is one
//     Filters[0].Filter[0], .Relation[0]
//     Item[0].Rotation[2]                     if it is present
//     Item[0].SubItem[0]                      as an Item, but for its light-emitting objects
//     Item[0].Light[0], .EmergencyLight[0]    those of the sub-items first, as a catalogue keeps them
//         .InSubItem                          only there for those of sub-items
//         .Photometry.Data, .PhotometricValue1, .PhotometricFileName
//         .MaintenanceFactorAxis, .MaintenanceFactorSeries[0], .Selection[0]
//         .Lamp[0]                            with Photometry, Spectrum, SpectrumName, LampMaintenanceAxis,
//         ... .Lamp[0].LampDatabase               what only a lamp database fills, and Picture
//
// Vectors and arrays are numbers with blanks between them. What the model derives is left out.
using Description = std::map<std::string, std::string>;

// Takes a product, a data item, a light-emitting object or a lamp data.
Description Describe(IUnknown* object);

template <class T>
Description Describe(const ComPtr<T>& object) {
    return Describe(object.Get());
}

// One line for each path at which the two differ; empty when they agree. Paths that match one of the
// `ignored` patterns, in which * stands for anything, are passed over.
std::string Differences(const Description& expected, const Description& actual,
                        const std::vector<std::string>& ignored = {});

}  // namespace vantrel::test
