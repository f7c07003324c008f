#pragma once

#include "platform/soap/TypeInfo.h"

#include <QString>
#include <memory>

namespace platform {

// A parsed XML document as the data contracts hold it: the document's text, shared by reference.
// Every holder keeps one reference (XmlDocumentRef); a contract that is destroyed gives its
// reference up, and the document lives on while another holder still has one. The document
// itself is not changed after it is made.
class XmlDocument {
public:
    explicit XmlDocument(QString xml) : xml_(std::move(xml)) {}

    const QString& xml() const { return xml_; }

private:
    QString xml_;
};

using XmlDocumentRef = std::shared_ptr<const XmlDocument>;

// The kind of an element that holds an XmlDocumentRef (the contract's `setDocument`/`document`).
// Kept outside the enumerators of ValueKind so that the exhaustive switches over those stay as
// they are; it has no XML Schema simple type of its own.
constexpr ValueKind kXmlDocumentKind = static_cast<ValueKind>(static_cast<int>(ValueKind::Array) + 1);

} // namespace platform
