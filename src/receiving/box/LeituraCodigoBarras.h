#pragma once

#include <QString>
#include <QStringView>
#include <vector>

namespace platform {
class Query;
}

namespace plant {

// How a box code read at the receiving is made ready for its interpreter, without the screen:
// the code's cut and clean-up, the plant's layout of its length, the fixed layout that the
// extended 38- and 41-character codes must follow, and the cutting of one field out of a code.

// One field of a barcode layout: its name (COLUNA_RELACIONADA), its first character (1-based)
// and its number of characters.
struct CampoCodigoBarras {
    QString coluna;
    int posicao = 0;
    int digitos = 0;
};

// The fields of the layout of one code length; empty when the length has no layout.
struct LayoutCodigoBarras {
    std::vector<CampoCodigoBarras> campos;

    bool vazio() const { return campos.empty(); }
    // The field of that name (case ignored), or nullptr.
    const CampoCodigoBarras* campo(QStringView coluna) const;
    // The field's characters of Codigo as the plant cuts them (CortaCampo); empty when the
    // layout has no such field.
    QString corta(const QString& codigo, QStringView coluna) const;
};

// Reads the layout of the code length Comprimento through Query, which must hold the layout
// statement (PreparaParametroCodigoBarras); Query is left open on every field row.
LayoutCodigoBarras LeLayoutCodigoBarras(platform::Query& Query, int Comprimento);

// Digitos characters of Codigo from the 1-based Posicao: a position below 1 counts as 1, a part
// beyond the code's end is cut off, a non-positive count gives an empty text.
QString CortaCampo(const QString& codigo, int posicao, int digitos);

// The first cut of a typed or assembled code (trimmed): a 38-character code whose 38th
// character is "A" keeps its first 37 characters, a 41-character code whose 38th or 41st
// character is "A" its first 40; other 38- and 41-character codes stay whole; any other code
// loses a final "A". Estendido is the length an extended code was cut to (37 or 40), else 0.
struct CodigoCortado {
    QString codigo;
    int estendido = 0;
};
CodigoCortado CortaCodigoLido(const QString& codigo);

// The code without any blank inside it.
QString RemoveEspacos(const QString& codigo);

// The check of an extended code cut to N characters (37 or 40) against the layout of N: the
// error text the operator is shown after "Parâmetro de Código de Barras de N posições
// inválido!", or an empty text when the layout puts every field where the fixed code has it.
// PrefixoEmpresa: the company prefix of box numbers is in use (40 characters: an 11-digit box
// number, or 8 digits plus a CODIGO_FABRICA field).
QString VerificaLayoutEstendido(const LayoutCodigoBarras& layout, int n, bool PrefixoEmpresa);

} // namespace plant
