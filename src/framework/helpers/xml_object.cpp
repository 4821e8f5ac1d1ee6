#include "framework/helpers/xml_object.h"

#include <pugixml.hpp>

namespace Zolv {

// Copies the parser's tree, which keeps the parser out of the header.
class XmlCopier {
 public:
  static XmlElement Copy(pugi::xml_node node, int depth) {
    if (depth > MaxDepth) throw XmlError("the elements are nested too deeply");
    XmlElement element = Leaf(node.name(), "");
    for (const pugi::xml_attribute attribute : node.attributes()) {
      element.attributes_.push_back(Leaf(attribute.name(), attribute.value()));
    }
    for (const pugi::xml_node child : node.children()) {
      if (child.type() == pugi::node_element) {
        element.children_.push_back(Copy(child, depth + 1));
      } else {
        element.text_ += child.value();
      }
    }
    return element;
  }

 private:
  // Copying and reading recurse, and a document must not be able to exhaust the stack.
  static constexpr int MaxDepth = 100;

  static XmlElement Leaf(const char* name, const char* text) {
    XmlElement leaf;
    leaf.name_ = name;
    leaf.text_ = text;
    return leaf;
  }
};

XmlElement XmlElement::Parse(std::string_view document) {
  pugi::xml_document tree;
  const auto result = tree.load_buffer(document.data(), document.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) throw XmlError(result.description());
  return XmlCopier::Copy(tree.document_element(), 0);
}

void XmlElement::Read(bool& truth) const {
  const std::string_view word = TrimmedText();
  truth = word == "true" || word == "1";
  if (!truth && word != "false" && word != "0") throw XmlError(name_ + " is neither true nor false");
}

std::string_view XmlElement::TrimmedText() const {
  constexpr std::string_view Spaces = " \t\r\n";
  const size_t first = text_.find_first_not_of(Spaces);
  if (first == std::string::npos) return "";
  return std::string_view(text_).substr(first, text_.find_last_not_of(Spaces) + 1 - first);
}

}  // namespace Zolv
