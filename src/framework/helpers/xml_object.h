#pragma once

#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Zolv {

struct XmlError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// An element of an XML document, which reads itself into a value: a text, a number, a truth value, a vector with an
// item for each child, or a record. A record lists its fields, and one that the element lacks keeps its default:
//
//   void ReadXml(const XmlElement& xml) {
//     xml.Field("Name", name);
//     xml.Field("Scores", scores);
//   }
//
// What can't be read throws XmlError.
class XmlElement {
 public:
  // The document's root.
  static XmlElement Parse(std::string_view document);

  // Reads the first attribute or child of that name.
  template <class T>
  void Field(std::string_view name, T& value) const {
    for (const XmlElement& member : attributes_) {
      if (member.name_ == name) return member.Read(value);
    }
    for (const XmlElement& member : children_) {
      if (member.name_ == name) return member.Read(value);
    }
  }

  void Read(std::string& text) const { text = text_; }
  void Read(bool& truth) const;

  template <class T>
  void Read(std::vector<T>& items) const {
    items.clear();
    for (const XmlElement& child : children_) {
      T item{};
      child.Read(item);
      items.push_back(std::move(item));
    }
  }

  template <class T>
  void Read(T& value) const {
    if constexpr (std::is_arithmetic_v<T>) {
      const std::string_view digits = TrimmedText();
      const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
      if (error != std::errc() || end != digits.data() + digits.size()) throw XmlError(name_ + " is not a number");
    } else {
      value.ReadXml(*this);
    }
  }

 private:
  friend class XmlCopier;

  std::string_view TrimmedText() const;

  std::string name_;
  std::string text_;
  std::vector<XmlElement> attributes_;
  std::vector<XmlElement> children_;
};

namespace StringCustom {

template <class Record>
Record ToXmlObject(std::string_view xml) {
  Record record{};
  XmlElement::Parse(xml).Read(record);
  return record;
}

}  // namespace StringCustom
}  // namespace Zolv
