#include "printing/certificates/U_ImpressaoCertificadoSanitarioTrisell.h"

#include "core/Rotinas.h"
#include "framework/NumEdit.h"
#include "platform/base/Format.h"
#include "platform/base/Services.h"
#include "printing/certificates/ImpressaoCertificado.h"
#include "printing/certificates/ProdutosLotes.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>

namespace plant::U_ImpressaoCertificadoSanitarioTrisell {

namespace {

struct Geometria {
    int primeiraLinha;
    int linhasPorPagina;
    int deslocamentoItem;
    int colunaBase;
};
constexpr Geometria GeometriaComestivel{15, 10, -4, -1};
constexpr Geometria GeometriaNaoComestivel{12, 12, 0, -1};

enum class Quando { Sempre, Comestivel, HoraLacre };

// One line of the information block: its line counted from the block's first line, its
// column, whether the item shift applies, when it prints and what.
struct ItemBloco {
    int linha;
    int coluna;
    bool deslocado;
    Quando quando;
    std::function<QString(const TImpressaoCertificado&)> texto;
};

QString Campo(const TImpressaoCertificado& p, const char* coluna) {
    return p.Form().Campo(QString::fromLatin1(coluna));
}

QString Origem(const TImpressaoCertificado& p) {
    const TF_CertificadoInspecao& form = p.Form();
    if (form.CheckBox2->isChecked())
        return form.edtEstabelecimentoOrigem->text();
    const QString origem = Campo(p, "ESTABELECIMENTO_ORIGEM");
    return !origem.isEmpty() ? origem : Campo(p, "MARCA") + QStringLiteral(" - S.I.F ") + Campo(p, "SIF");
}

QString Consignatario(const TImpressaoCertificado& p) {
    const TF_CertificadoInspecao& form = p.Form();
    if (!form.edit_consignatario->text().isEmpty())
        return form.edit_consignatario->text();
    return form.ImprimeDiversos ? QStringLiteral("DIVERSOS") : p.ConsignatarioInicial;
}

QString Destino(const TImpressaoCertificado& p) {
    const TF_CertificadoInspecao& form = p.Form();
    if (!form.edit_destino->text().isEmpty())
        return form.edit_destino->text();
    return form.ImprimeDiversos ? QStringLiteral("DIVERSOS") : Campo(p, "DESTINO");
}

const std::vector<ItemBloco>& Bloco() {
    using P = const TImpressaoCertificado&;
    static const std::vector<ItemBloco> itens = {
        {0, 23, false, Quando::Sempre,
         [](P p) { return p.Form().TextoOuCampo(p.Form().edit_notas, QStringLiteral("NOTAS")); }},
        {0, 56, false, Quando::Sempre, [](P p) { return p.Form().edSerie->text(); }},
        {0, 77, true, Quando::Sempre,
         [](P p) {
             return AlinhaDireita(platform::FormatFloat(QStringLiteral(",0.000"), p.PesoPagina), 15);
         }},
        {0, 97, true, Quando::Sempre,
         [](P p) {
             return AlinhaDireita(platform::FormatFloat(QStringLiteral(",0.000"), p.QuantidadePagina), 9);
         }},
        {0, 114, true, Quando::Sempre,
         [](P p) { return p.Form().edGrau1->text() + u' ' + p.Form().edGrau2->text(); }},
        {2, 34, false, Quando::Comestivel,
         [](P p) {
             return p.Form().ValorDesdobramento(p.Form().edtPontoEmbarque, QStringLiteral("PONTO_EMBARQUE"));
         }},
        {3, 34, false, Quando::Comestivel,
         [](P p) { return p.Form().ValorDesdobramento(p.Form().edtMarca, QStringLiteral("MARCA")); }},
        {4, 34, false, Quando::Comestivel, Origem},
        {5, 34, false, Quando::Comestivel,
         [](P p) { return QStringLiteral("RODOVIARIO - ") + Campo(p, "PLACA_VEICULO"); }},
        {6, 34, false, Quando::HoraLacre, [](P p) { return platform::TimeToStr(p.Form().HoraLacre()); }},
        {6, 90, false, Quando::Sempre, [](P p) { return Campo(p, "NUMERO_LACRE"); }},
        {2, 90, false, Quando::Sempre,
         [](P p) { return p.Form().ValorDesdobramento(p.Form().edtRemetente, QStringLiteral("REMETENTE")); }},
        {3, 90, false, Quando::Sempre, Consignatario},
        {4, 90, false, Quando::Sempre,
         [](P p) {
             return p.Form().ValorDesdobramento(p.Form().edtEmbarcador, QStringLiteral("EMBARCADOR"));
         }},
        {5, 90, false, Quando::Sempre, Destino},
        {8, 72, false, Quando::Comestivel,
         [](P p) { return platform::FormatFloat(QStringLiteral("00"), p.Form().edVias->Value()); }},
    };
    return itens;
}

bool Imprimir(Quando quando, const TImpressaoCertificado& p) {
    switch (quando) {
    case Quando::Sempre:
        return true;
    case Quando::Comestivel:
        return p.Comestivel == 1;
    case Quando::HoraLacre:
        return p.Form().HoraLacre() != 0;
    }
    return false;
}

// The information block at the foot of every page.
void ImprimeCabecalho(TImpressaoCertificado& p) {
    if (p.Comestivel == 0)
        ++p.Linha;
    const int b = p.Linha;
    for (const ItemBloco& item : Bloco()) {
        if (Imprimir(item.quando, p))
            p.Imprime(b + item.linha, item.coluna + (item.deslocado ? p.DeslocamentoItem : 0), item.texto(p));
    }
    TImpressaoCertificado::LocalData local;
    local.Linha = b + 10;
    if (p.Comestivel == 1) {
        local.Cidade =
            AlinhaDireita(p.Form().Q_Empresa.FieldByName(QStringLiteral("CIDADE")).AsString() + u',', 30);
        local.ColCidade = 63;
        local.ColDia = 95;
        local.ColMes = 108;
        local.ColAno = 131;
    } else {
        local.ColDia = 76;
        local.ColMes = 104;
        local.ColAno = 122;
    }
    p.ImprimeLocalData(local, platform::DateOf(platform::clock().Now()));
}

} // namespace

void ImprimeCertificadoSanitario(TF_CertificadoInspecao*& Form) {
    TImpressaoCertificado p(Form, &TF_CertificadoInspecao::RDprint1);
    p.Comestivel = VerificaComestivel(QStringLiteral("/*PRG#8641*/"));
    const Geometria& g = p.Comestivel == 1 ? GeometriaComestivel : GeometriaNaoComestivel;
    p.PrimeiraLinha = g.primeiraLinha;
    p.LinhasPorPagina = g.linhasPorPagina;
    p.DeslocamentoItem = g.deslocamentoItem;
    p.ColunaBase = g.colunaBase;
    p.Linha = p.PrimeiraLinha;
    p.BlocoPagina = [&p] { ImprimeCabecalho(p); };
    p.ColunaContinua = 125;
    p.PosicaoContinua = TImpressaoCertificado::LinhaContinua::Atual;

    p.PrimeiraLinhaRelatorio();
    if (!Form->Q_Relatorio.IsEmpty())
        MarcaLotesEntrada(*Form, QString(), TipoDocumento(*Form));
    p.ImprimeItens([&p] { p.ImprimeItem(5, 77, 97, 114, 9); });

    p.TextoObservacao = TImpressaoCertificado::MontaObservacao(
        {Form->edObsGeral->text(), Form->Memo1->toPlainText(), Form->DBMemo1->toPlainText()}, QString());
    p.ImprimeObservacao(132, 5);
    p.CompletaPagina(132, 5);
    ImprimeCabecalho(p);
}

} // namespace plant::U_ImpressaoCertificadoSanitarioTrisell
