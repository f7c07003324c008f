#pragma once

#include <QString>
#include <QStringList>

namespace plant::boletos {

// Writes the lines to the file, each followed by CR LF (the last one too), in Windows-1252 without
// byte-order mark. The file is replaced only once every line is on the disk; a file that cannot be
// written whole (a full disk, a read-only folder) raises EInOutError and leaves the old one.
void GravarLinhas(const QString& nomeArquivo, const QStringList& linhas);

// Reads the lines of a text file: a byte-order mark selects its encoding, otherwise Windows-1252;
// CR LF, LF and CR all end a line and are not part of it. Raises EInOutError when the file cannot
// be read.
QStringList CarregarLinhas(const QString& nomeArquivo);

// The lines of a text: CR LF, LF and CR end a line; a final line break opens no empty line.
QStringList DividirLinhas(const QString& texto);

} // namespace plant::boletos
