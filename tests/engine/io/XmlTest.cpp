/*
 * Exercises ParseXml and WriteXml over an XmlElement tree, with every document held in an
 * in-memory string. A parse gives back one object that converts to bool, carrying the tree in Root
 * on success and a message in Error on failure, so the tests check it before they walk the tree.
 * Good input is checked value by value and by writing a tree, reading it back and writing it
 * again. Bad input is checked by searching Error for a fragment, which leaves the rest of the
 * wording free to change.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/io/Xml.h"

namespace {

using Engine::ParseXml;
using Engine::WriteXml;
using Engine::XmlElement;
using Engine::XmlLimits;

TEST(Xml, ReadsElementsAttributesTextAndEntities) {
    // One document covers both quote styles, the named entities, and a decimal and a hexadecimal
    // character reference: &#65; is A and &#x42; is B, so attribute b must end in "AB".
    auto parsed =
        ParseXml("<?xml version=\"1.0\"?>\n<!-- level -->\n"
                 "<info a='1' b=\"x &amp; &lt;y&gt; &#65;&#x42;\">"
                 "<slot coord=\"(3, 4)\"><param name=\"Top\" value=\"1\">fa<![CDATA[<ll>]]>s</param></slot>"
                 "<level/></info>\n");
    ASSERT_TRUE(parsed) << parsed.Error;
    // A reference into parsed, so it and the element pointers taken below hold only while parsed
    // is alive.
    const XmlElement& info = parsed.Root;
    EXPECT_EQ(info.Name(), "info");
    EXPECT_EQ(*info.GetAttribute("a"), "1");
    EXPECT_EQ(*info.GetAttribute("b"), "x & <y> AB");
    // An absent attribute is reported as a null pointer, which is why the lookups above can be
    // dereferenced only for names known to be present.
    EXPECT_EQ(info.GetAttribute("c"), nullptr);
    ASSERT_EQ(info.ChildCount(), 2u);
    const XmlElement* param = info.FirstChild("slot")->FirstChild("param");
    ASSERT_NE(param, nullptr);
    // The text pieces around the CDATA section join up with it: "fa", "<ll>" and "s" give
    // "fa<ll>s", with the markup characters inside the section taken literally.
    EXPECT_EQ(param->Text(), "fa<ll>s");
    EXPECT_EQ(info.Children("level").size(), 1u);
}

TEST(Xml, WrittenTreeReadsBackWithEscapedTexts) {
    XmlElement root("info");
    XmlElement& slot = root.AddChild("slot");
    slot.SetAttribute("coord", "(1, 2)");
    XmlElement& param = slot.AddChild("param");
    // The line break matters here: XML attribute normalisation turns a raw one into a space, so it
    // survives the round trip only if it is written as a character reference.
    param.SetAttribute("name", "say \"hi\" & <go>\nnow");
    param.SetText("a<b>&c\"d");
    root.AddChild("level").SetText("\x01");
    std::string text = WriteXml(root);
    auto parsed = ParseXml(text);
    ASSERT_TRUE(parsed) << parsed.Error << "\n" << text;
    // Comparing the second writing with the first catches any loss in the whole tree, while the
    // checks below name the values most likely to be damaged by escaping.
    EXPECT_EQ(WriteXml(parsed.Root), text);
    const XmlElement& back = *parsed.Root.FirstChild("slot")->FirstChild("param");
    EXPECT_EQ(*back.GetAttribute("name"), "say \"hi\" & <go>\nnow");
    EXPECT_EQ(back.Text(), "a<b>&c\"d");
    EXPECT_EQ(parsed.Root.FirstChild("level")->Text(), "\x01");
}

TEST(Xml, SettingAnAttributeAgainKeepsItsPlace) {
    XmlElement element("param");
    element.SetAttribute("name", "a");
    element.SetAttribute("value", "1");
    // Setting name a second time replaces "a" with "b" in place; a remove-and-append would write
    // value first and fail the exact comparison below.
    element.SetAttribute("name", "b");
    EXPECT_EQ(WriteXml(element), "<param name=\"b\" value=\"1\"/>");
}

TEST(Xml, CopyIsDeep) {
    XmlElement root("info");
    root.AddChild("slot").SetAttribute("coord", "(0, 0)");
    XmlElement copy = root;
    copy.Child(0).SetAttribute("coord", "(9, 9)");
    EXPECT_EQ(*root.Child(0).GetAttribute("coord"), "(0, 0)");
}

struct Refusal {
    const char* text;
    const char* error; // a part of the message
};

TEST(Xml, RefusesMalformedInput) {
    const Refusal cases[] = {
        {"", "expected the root element"},
        {"just text", "expected the root element"},
        {"<a>", "'a' is not closed"},
        {"<a></b>", "closing tag 'b' does not match 'a'"},
        {"<a><b></a>", "does not match"},
        {"<a x=1/>", "quoted attribute value"},
        {"<a x=\"1\" x=\"2\"/>", "attribute 'x' repeated"},
        {"<a x=\"1\"y=\"2\"/>", "white space before an attribute"},
        {"<a x=\"1/>", "unterminated attribute value"},
        {"<a x=\"<\"/>", "'<' inside an attribute value"},
        {"<a>&bogus;</a>", "unknown entity 'bogus'"},
        {"<a>&amp</a>", "unterminated entity reference"},
        {"<a>&#0;</a>", "out of range"},
        {"<a>&#xD800;</a>", "out of range"},
        {"<a>&#x110000;</a>", "out of range"},
        {"<a>&#xZZ;</a>", "bad character reference"},
        {"<a/><b/>", "content after the root element"},
        {"<a/>tail", "content after the root element"},
        {"<!DOCTYPE a [<!ENTITY x \"y\">]><a>&x;</a>", "document type declarations are not accepted"},
        {"<a><!ENTITY x \"y\"></a>", "declarations are not accepted"},
        {"<a><!-- open </a>", "unterminated comment"},
        {"<a><![CDATA[x</a>", "unterminated CDATA"},
        {"<1a/>", "expected a name"},
        {"<a", "unterminated start tag"},
    };
    // Each row must both fail and fail for its own reason, since a parser that rejected everything
    // with one message would pass the first check alone.
    for (const Refusal& c : cases) {
        auto parsed = ParseXml(c.text);
        EXPECT_FALSE(parsed) << c.text;
        EXPECT_NE(parsed.Error.find(c.error), std::string::npos) << c.text << " gave: " << parsed.Error;
    }
}

TEST(Xml, ErrorNamesLineAndColumn) {
    auto parsed = ParseXml("<a>\n  <b></c>\n</a>");
    ASSERT_FALSE(parsed);
    EXPECT_NE(parsed.Error.find("line 2"), std::string::npos) << parsed.Error;
}

TEST(Xml, RefusesWhatIsOverTheLimits) {
    XmlLimits limits;
    limits.maxDepth = 3;
    // The limit is inclusive and the root counts as level one: a, b and c make exactly 3, and the
    // d in the next document makes 4.
    EXPECT_TRUE(ParseXml("<a><b><c/></b></a>", limits));
    auto deep = ParseXml("<a><b><c><d/></c></b></a>", limits);
    EXPECT_FALSE(deep);
    EXPECT_NE(deep.Error.find("nested deeper than 3"), std::string::npos) << deep.Error;

    // Resetting to the defaults keeps the previous limit from being the one that trips.
    limits = {};
    limits.maxElements = 3;
    // The root counts too, so a with three b children makes 4 elements against a limit of 3.
    auto many = ParseXml("<a><b/><b/><b/></a>", limits);
    EXPECT_FALSE(many);
    EXPECT_NE(many.Error.find("more than 3 elements"), std::string::npos) << many.Error;

    limits = {};
    limits.maxBytes = 8;
    // The document is 13 bytes long, counting its tags and not just the 6 bytes of text.
    auto big = ParseXml("<a>123456</a>", limits);
    EXPECT_FALSE(big);
    EXPECT_NE(big.Error.find("more than the limit of 8"), std::string::npos) << big.Error;

    // The default depth stops a nesting that would otherwise exhaust the stack.
    std::string bomb;
    for (int i = 0; i < 100000; ++i)
        bomb += "<a>";
    EXPECT_FALSE(ParseXml(bomb));
}

} // namespace
