/*
 * Adds committed boxes to the receiving detail's product grid in memory, and learns from reopens
 * which grid row a kind of box counts in. Reopen compares the box count of each row before and
 * after the requery and stores the box key with the row's key in rowOf_. Add depends on that map:
 * a box whose key was never learnt makes it answer false. Add makes every check and sum before its
 * first write, so a false answer leaves the grid as it was.
 */
#include "receiving/box/ItemGridTotals.h"

#include "platform/data/Query.h"
#include "platform/data/VariantConvert.h"

#include <QStringList>
#include <array>
#include <map>

namespace plant {

namespace {

// The grid's columns: the row's key, then what a box adds to.
enum Coluna {
    kProduto,
    kDestino,
    kAlmoxarifado,
    kPeso,
    kPesoItem,
    kPecas,
    kCaixas,
    kPesoTotal,
    kPecasTotal,
    kCaixasTotal,
    kColunas
};
// Indexed by Coluna, so both lists must keep the same order; Add's type check also relies on the
// three key columns coming before kPeso.
constexpr std::array<const char*, kColunas> kNomes = {
    "SEQUENCIAL_PRODUTO",  "CODIGO_DESTINO",        "CODIGO_ALMOXARIFADO", "PESO",
    "PESO_ITEM",           "QUANTIDADE_PC",         "QUANTIDADE_CAIXA",    "PESO_TOTAL",
    "QUANTIDADE_PC_TOTAL", "QUANTIDADE_CAIXA_TOTAL"};

bool Numerico(platform::FieldType tipo) {
    using platform::FieldType;
    return tipo == FieldType::ftFloat || tipo == FieldType::ftInteger || tipo == FieldType::ftSmallint ||
           tipo == FieldType::ftWord || tipo == FieldType::ftCurrency || tipo == FieldType::ftBCD;
}

// Numbers compare by value whatever type holds them: 7, 7.0 and the text "7" all give "7". Null
// gets its own mark, so a box without a destination does not match destination 0.
QString TextoChave(const QVariant& valor) {
    if (platform::VariantIsNull(valor))
        return QStringLiteral("<null>");
    bool numero = false;
    const double d = valor.toDouble(&numero);
    return numero ? QString::number(d, 'g', 17) : valor.toString();
}

// Product 12 without a destination in store 3 gives "12|<null>|3". This is the box's own key; the
// grid row it leads to is stored apart in rowOf_.
QString ChaveCaixa(const ItemGridBox& caixa) {
    return TextoChave(caixa.product) + u'|' + TextoChave(caixa.destination) + u'|' + TextoChave(caixa.store);
}

bool MesmaChave(const QVariantList& a, const QVariantList& b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (TextoChave(a[i]) != TextoChave(b[i]))
            return false;
    return true;
}

// Looks the columns up once for an open query. When completos is false some pointers are null, so
// valor and chave must not be called.
struct Campos {
    std::array<platform::Field*, kColunas> campo{};
    bool completos = false;

    explicit Campos(platform::Query& itens) {
        completos = true;
        for (int c = 0; c < kColunas; ++c) {
            campo[size_t(c)] = itens.FindField(QString::fromLatin1(kNomes[size_t(c)]));
            completos = completos && campo[size_t(c)];
        }
    }
    // Rows count from 0 here, while SetRecNo in Add counts from 1.
    const QVariant& valor(const platform::Query& itens, int linha, Coluna c) const {
        return itens.DisplayValue(linha, campo[size_t(c)]->Index());
    }
    QVariantList chave(const platform::Query& itens, int linha) const {
        return {valor(itens, linha, kProduto), valor(itens, linha, kDestino),
                valor(itens, linha, kAlmoxarifado)};
    }
};

double Numero(const QVariant& valor) {
    return platform::VariantIsNull(valor) ? 0.0 : valor.toDouble();
}

// What the boxes of a call add to one grid row.
struct Soma {
    double peso = 0;
    double pecas = 0;
    double caixas = 0;
};

} // namespace

bool ItemGridTotals::Add(platform::Query& itens, const std::vector<ItemGridBox>& caixas) {
    // Any state other than browse is refused, so an edit already under way is not disturbed.
    if (caixas.empty() || !itens.Active() || itens.IsEmpty() ||
        itens.State() != platform::DataSetState::dsBrowse)
        return false;
    const Campos campos(itens);
    if (!campos.completos)
        return false;
    // PESO_ITEM is left out here because it may be untyped while no row has pieces; it is checked
    // below, once the rows that gain boxes are known.
    for (int c = kPeso; c < kColunas; ++c)
        if (c != kPesoItem && !Numerico(campos.campo[size_t(c)]->DataType()))
            return false;

    // Where each box counts.
    std::map<int, Soma> somas; // grid row -> what it gains
    Soma total;
    for (const ItemGridBox& caixa : caixas) {
        const auto conhecida = rowOf_.constFind(ChaveCaixa(caixa));
        if (conhecida == rowOf_.constEnd())
            return false;
        int linha = -1;
        for (int r = 0; r < itens.RecordCount() && linha < 0; ++r)
            if (MesmaChave(campos.chave(itens, r), *conhecida))
                linha = r;
        // A learnt row may no longer be in the grid, for instance after another receiving was
        // loaded.
        if (linha < 0)
            return false;
        // Boxes of one row add up: two boxes of 10 kg and 4 pieces each give it 20 kg, 8 pieces
        // and 2 boxes.
        Soma& s = somas[linha];
        s.peso += caixa.weight;
        s.pecas += caixa.pieces;
        s.caixas += 1;
        total.peso += caixa.weight;
        total.pecas += caixa.pieces;
        total.caixas += 1;
    }
    // The average piece of a row: its weight over its pieces, none without pieces; a column
    // never typed as a number (every row had no pieces) cannot take one.
    const bool pesoItemNumerico = Numerico(campos.campo[kPesoItem]->DataType());
    for (const auto& [linha, s] : somas)
        if (!pesoItemNumerico && Numero(campos.valor(itens, linha, kPecas)) + s.pecas != 0)
            return false;

    // The receiving's totals are the same in every row, so row 0 serves as the source. They are
    // read before the loop below, which overwrites them.
    const double pesoTotal = Numero(campos.valor(itens, 0, kPesoTotal)) + total.peso;
    const double pecasTotal = Numero(campos.valor(itens, 0, kPecasTotal)) + total.pecas;
    const double caixasTotal = Numero(campos.valor(itens, 0, kCaixasTotal)) + total.caixas;

    // Rows without boxes first, so that the grid ends on a row of the call.
    std::vector<int> ordem;
    // Every row must be written, even one that gains nothing, because each carries the receiving's
    // totals.
    for (int r = 0; r < itens.RecordCount(); ++r)
        if (!somas.contains(r))
            ordem.push_back(r);
    for (const auto& [linha, s] : somas)
        ordem.push_back(linha);

    writing_ = true;
    // The destructor clears writing_ however the loop ends, an exception included.
    struct Fim {
        bool& writing;
        ~Fim() { writing = false; }
    } fim{writing_};
    for (int linha : ordem) {
        itens.SetRecNo(linha + 1);
        itens.Edit();
        const auto s = somas.find(linha);
        if (s != somas.end()) {
            // The old sums are read before SetValue replaces them, and the average comes from the
            // new ones: 100 kg in 10 pieces plus 20 kg in 2 pieces gives 120 / 12 = 10 kg. Without
            // pieces the average is null, which also avoids dividing by zero.
            const double peso = Numero(campos.valor(itens, linha, kPeso)) + s->second.peso;
            const double pecas = Numero(campos.valor(itens, linha, kPecas)) + s->second.pecas;
            campos.campo[kPeso]->SetValue(peso);
            campos.campo[kPecas]->SetValue(pecas);
            campos.campo[kCaixas]->SetValue(Numero(campos.valor(itens, linha, kCaixas)) + s->second.caixas);
            campos.campo[kPesoItem]->SetValue(pecas != 0 ? QVariant(peso / pecas) : QVariant());
        }
        campos.campo[kPesoTotal]->SetValue(pesoTotal);
        campos.campo[kPecasTotal]->SetValue(pecasTotal);
        campos.campo[kCaixasTotal]->SetValue(caixasTotal);
        itens.Post();
    }
    return true;
}

void ItemGridTotals::Reopen(platform::Query& itens, const std::vector<ItemGridBox>& caixas,
                            const std::function<void()>& reabre) {
    // The box count of each row before.
    std::vector<std::pair<QVariantList, double>> antes;
    // With a closed grid or a missing column, antes stays empty and every row is later compared
    // with 0 boxes.
    if (itens.Active()) {
        const Campos campos(itens);
        if (campos.completos)
            for (int r = 0; r < itens.RecordCount(); ++r)
                antes.emplace_back(campos.chave(itens, r), Numero(campos.valor(itens, r, kCaixas)));
    }
    reabre();
    if (caixas.empty() || !itens.Active())
        return;
    // Boxes with different keys could have gone to different rows, so a mixed call teaches
    // nothing.
    const QString chave = ChaveCaixa(caixas.front());
    for (const ItemGridBox& caixa : caixas)
        if (ChaveCaixa(caixa) != chave)
            return;
    // The columns are looked up again after the reopen instead of keeping pointers from before it.
    const Campos campos(itens);
    if (!campos.completos)
        return;
    int cresceram = 0;
    QVariantList linha;
    for (int r = 0; r < itens.RecordCount(); ++r) {
        const QVariantList k = campos.chave(itens, r);
        // A row that was not there before starts from 0, so a row created by these boxes can be
        // learnt too.
        double eram = 0;
        for (const auto& [chaveAntes, caixasAntes] : antes)
            if (MesmaChave(chaveAntes, k))
                eram = caixasAntes;
        const double agora = Numero(campos.valor(itens, r, kCaixas));
        if (agora == eram)
            continue;
        // Any changed count is tallied, a fall included, so a second changed row prevents
        // learning. With 3 boxes, a row going from 7 to 10 is a candidate, while 7 to 11 is not.
        ++cresceram;
        if (agora - eram == double(caixas.size()))
            linha = k;
    }
    if (cresceram == 1 && !linha.isEmpty())
        rowOf_.insert(chave, linha);
}

} // namespace plant
