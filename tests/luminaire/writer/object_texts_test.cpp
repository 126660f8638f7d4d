/*
 * Checks which names and colours a lamp gets from its XML, and how languages without an entry are
 * filled. Each case wraps a fragment in a LampData element and passes that element to
 * ReadLampTextsFromXml with the language of the user interface. The entries that come back are
 * joined to one string, which is compared with the expected one.
 */
#include "luminaire/writer/object_texts.h"

#include <fmt/xchar.h>

#include "support/assertions.h"
#include "support/objects.h"

namespace vantrel::test {
namespace {

TEST(ObjectTexts, AreReadWithTheirFallbacks) {
    const struct {
        const wchar_t* xml;
        LANGID uiLanguage;
        const wchar_t* expected;
    } kCases[] = {
        {L"<Other/>", 1036, L"2057=/ "},
        {L"<Text><de/><en-gb Name=''/></Text>", 2057, L""},
        {L"<Texts><!-- c --><de Name='a'/>x<EN-GB COLOR='b' NaMe='c'/><de color='d'/></Texts>"
         L"<Text><fr Name='e'/></Text>",
         2057, L"1031=a/d 2057=/b "},
        {L"<Text><de Name='a'/></Text>", 2057, L"1031=a/ "},
        {L"<Text><de Name='a'/></Text>", 1036, L"1031=a/ 1036=a/ 2057=a/ "},
        {L"<Text><de Name='a'/><en-gb Name='b'/></Text>", 1036, L"1031=a/ 1036=b/ 2057=b/ "},
        {L"<Text><de Name='a'/><klingon Name='b'/></Text>", 1036, L"0=b/ 1031=a/ 1036=b/ 2057=b/ "},
        {L"<Text><nn-no Name='a'/></Text>", 2057, L"1044=a/ 2068=a/ "},
        {L"<Text><nn-no Name='a'/><no Name='b'/></Text>", 2057, L"1044=b/ 2068=a/ "},
    };
    for (const auto& [xml, uiLanguage, expected] : kCases) {
        const auto document = CreateXmlDocument();
        VARIANT_BOOL loaded = VARIANT_FALSE;
        ASSERT_OK(document->loadXML(B(fmt::format(L"<LampData>{}</LampData>", xml)), &loaded));
        const XmlElement lamp(Get(document, &IXMLDOMNode::get_lastChild));
        std::wstring found;
        // An entry is written as language=name/colour and a space, so the two de elements of the
        // third case, a name and a later colour, give "1031=a/d ".
        for (const auto& [language, text] : ReadLampTextsFromXml(lamp, uiLanguage)) {
            found += fmt::format(L"{}={}/{} ", language, text.name, text.color);
        }
        EXPECT_EQ(found, expected) << xml;
    }
}

}  // namespace
}  // namespace vantrel::test
