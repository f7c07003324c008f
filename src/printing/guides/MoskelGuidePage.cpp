/*
 * Decides the sender and shipper of a run and prints the information block at fixed places.
 * RemetenteEmbarcador stores its two values in the page, and ImprimeBloco later reads them there
 * together with the current row, the totals and the form. It therefore has to run before the first
 * block, while the query stands on the first row; ConsignatarioInicial and DataEmissao must be set
 * by then too.
 */
#include "printing/guides/MoskelGuidePage.h"

#include "core/DataBaseAlias.h"
#include "platform/data/Query.h"
#include "printing/guides/BlockGuide.h"

#include <QCheckBox>
#include <QLineEdit>

namespace plant::moskelpage {

namespace {

using guideblock::Coluna;
using guideblock::P;

// A shipment sent by this company name takes its sender from company 3 and a fixed shipper.
const QString Velmora = QStringLiteral("VELMORA");

bool Transferencia(P p) {
    return p.Form().CheckBox2->isChecked();
}

} // namespace

// The special sender is recognised by the row's REMETENTE alone, compared exactly, so case and
// blanks count. Text typed on the form neither triggers that case nor overrides it.
void RemetenteEmbarcador(FixedColumnPage& p, bool Digitados) {
    TF_CertificadoInspecao& form = p.Form();
    if (Coluna(p, "REMETENTE") != Velmora && !Digitados) {
        p.RemetenteInicial = Coluna(p, "REMETENTE");
        p.EmbarcadorInicial = Coluna(p, "EMBARCADOR");
        return;
    }
    // Each edit falls back on its own: a typed sender with a blank shipper still takes EMBARCADOR
    // from the row.
    if (Coluna(p, "REMETENTE") != Velmora) {
        using Typed = FixedColumnPage::Typed;
        p.RemetenteInicial =
            p.TypedOrColumn(form.edit_remetente, QStringLiteral("REMETENTE"), Typed::AsTyped);
        p.EmbarcadorInicial =
            p.TypedOrColumn(form.edit_embarcador, QStringLiteral("EMBARCADOR"), Typed::AsTyped);
        return;
    }
    // A separate query, so the report query keeps its current row.
    platform::Query empresa(kDataBase);
    empresa.SQL().Add(QStringLiteral("Select Razao_Social"));
    empresa.SQL().Add(QStringLiteral("  from vorka_fis.empresa"));
    empresa.SQL().Add(QStringLiteral(" where codigo_empresa = 3"));
    empresa.Open();
    p.RemetenteInicial = empresa.FieldByName(QStringLiteral("Razao_Social")).AsString();
    p.EmbarcadorInicial = QStringLiteral("FRIGORIFICO MOSKEL LTDA");
}

// The texts of the block; the destination's "DIVERSOS" two columns to the right of the
// destination's place.
void ImprimeBloco(FixedColumnPage& p, const OpcoesBloco& Opcoes) {
    // Read once so that the consignee, the destination and the destination's shift agree.
    TF_CertificadoInspecao& form = p.Form();
    const bool diversos = form.ImprimeDiversos;
    const QString origem = Coluna(p, "ESTABELECIMENTO_ORIGEM");
    // Each entry finds its place through its Campo value, so the order here is free, but the order
    // of Bloco must match the enum. The destination's place is column 84, hence 86 for "DIVERSOS".
    // The origin follows CheckBox2 whatever Opcoes.Desdobramento says, and an empty origin column
    // falls back to "S.I.F " and the SIF number.
    const struct {
        Campo Onde;
        int Desvio; // columns right of the place
        bool Imprime;
        QString Texto;
    } campos[] = {
        {Notas, 0, true, Coluna(p, "NOTAS")},
        {Serie, 0, true, guideblock::Serie(p)},
        {Peso, 0, true, p.WeightTotal()},
        {Quantidade, 0, true, p.QuantityTotal(QStringLiteral(",0.00"), 9)},
        {Graus, 0, true, p.Degrees()},
        {PontoEmbarque, 0, true,
         Opcoes.Desdobramento ? guideblock::PontoEmbarque(p) : Coluna(p, "PONTO_EMBARQUE")},
        {Remetente, 0, true, Opcoes.Desdobramento ? guideblock::Remetente(p) : p.RemetenteInicial},
        {Carimbo, 0, true, QString::fromLatin1(TextoCarimbo)},
        {Consignatario, 0, true, diversos ? QStringLiteral("DIVERSOS") : p.ConsignatarioInicial},
        {Origem, 0, true,
         Transferencia(p)    ? form.edtEstabelecimentoOrigem->text()
         : !origem.isEmpty() ? origem
                             : QStringLiteral("S.I.F ") + Coluna(p, "SIF")},
        {Embarcador, 0, true, Opcoes.Desdobramento ? guideblock::Embarcador(p) : p.EmbarcadorInicial},
        {MeioTransporte, 0, true, Coluna(p, "MEIO_TRANSPORTE")},
        {Destino, diversos ? 2 : 0, true, diversos ? QStringLiteral("DIVERSOS") : Coluna(p, "DESTINO")},
        {HoraLacre, 0, true, p.SealTime()},
        {Lacre, 0, true, Coluna(p, "NUMERO_LACRE") + QStringLiteral(" / S.I.F ") + Coluna(p, "SIF")},
        {Vias, 0, Opcoes.ViasSempre || guideblock::ViasSet(p), guideblock::Vias(p)},
    };
    // The texts are already built at this point; Imprime only holds back the copies, which would
    // otherwise show "00" when none are set.
    for (const auto& campo : campos) {
        if (campo.Imprime)
            p.Print(Bloco[campo.Onde].Linha, Bloco[campo.Onde].Coluna + campo.Desvio, campo.Texto);
    }
    // The place comes from the current row, while the date is the one stored for the run.
    p.ImprimeLocalData(LocalData(Coluna(p, "CIDADE")), p.DataEmissao);
}

} // namespace plant::moskelpage
