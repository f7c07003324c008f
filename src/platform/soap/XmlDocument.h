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

} // namespace platform
