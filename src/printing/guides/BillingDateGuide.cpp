/*
 * Prints a guide on RDprint2 from a layout row that also supplies the function printing the
 * information block. PrintBillingDateGuide saves the memo, and Guia then sets up the component,
 * takes the first row's values and date, prints one line per report row, adds the observations and
 * closes with the block. The order matters because the header values and the date are read while
 * the dataset stands on its first row. During the print Memo1 itself carries the joined
 * observation, and a guard puts the memo back at the end. The billingblock functions build texts
 * for the layouts' blocks.
 */
#include "printing/guides/BillingDateGuide.h"

#include "core/DataBaseAlias.h"
#include "core/Rotinas.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Services.h"
#include "platform/base/Text.h"
#include "platform/data/Query.h"
#include "printing/certificates/U_CertificadoInspecao.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <optional>

namespace plant {

namespace {

using Layout = BillingDateGuideLayout;

// What the billing-date query of the first row's company answered.
struct Faturamento {
    // Kept apart from Data because one date rule asks only whether a row came back, while another
    // needs the date itself.
    bool Linha = false;                      // it gave a row (false also when it failed)
    std::optional<platform::TDateTime> Data; // the row's date; none when null
};

Faturamento DataFaturamento(const TF_CertificadoInspecao& Form) {
    Faturamento resposta;
    try {
        platform::Query q(kDataBase);
        q.SQL().Add(QStringLiteral("SELECT Vorka_ven.pkg_nota_saida.data_faturamento(:CODIGO_EMPRESA) "
                                   "Data_Faturamento   FROM dual "));
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))
            .SetAsInteger(Form.Q_Relatorio.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger());
        q.Open();
        if (q.IsEmpty())
            return {};
        const platform::Field& data = q.FieldByName(QStringLiteral("Data_Faturamento"));
        if (!data.IsNull())
            resposta.Data = data.AsDateTime();
        resposta.Linha = true;
    } catch (const std::exception&) {
        // A failed query answers like one without a row, so the guide still prints with the
        // fallback date.
        return {};
    }
    return resposta;
}

// Reads the row the dataset stands on, so it is called before the item loop moves it.
platform::TDateTime DataImpressao(const FixedColumnPage& p, Layout::Data Origem) {
    const TF_CertificadoInspecao& form = p.Form();
    const platform::TDateTime hoje = platform::DateOf(platform::clock().Now());
    const platform::TDateTime emissao =
        form.Q_Relatorio.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime();
    switch (Origem) {
    case Layout::Data::DigitadaFaturamentoHoje: {
        if (form.DataEmissao() > 0)
            return form.DataEmissao();
        // A null billing date prints today, not the zero date of 1899.
        return DataFaturamento(form).Data.value_or(hoje);
    }
    // The typed date has no say in this case, unlike in the other two.
    case Layout::Data::FaturamentoEmissao:
        // Any row, a null date included, gives the first row's issue date.
        return DataFaturamento(form).Linha ? emissao : hoje;
    case Layout::Data::DigitadaEmissao:
        break;
    }
    return form.DataEmissao() > 0 ? form.DataEmissao() : emissao;
}

// One call: the page on RDprint2 and the step that closes a page.
struct Guia {
    // The page's callback captures this, so a Guia must stay where it was built; a copy's callback
    // would still point at the first object.
    FixedColumnPage Pagina;
    const Layout& Membro;
    bool FechadaPorObservacao = false;

    Guia(TF_CertificadoInspecao*& Form, const Layout& L)
        : Pagina(Form, &TF_CertificadoInspecao::RDprint2), Membro(L) {
        // The flag is read when the block is printed, so the layout's block function can tell a
        // page closed by the observations from the others.
        Pagina.BlocoPagina = [this] { Membro.Bloco(Pagina, FechadaPorObservacao); };
    }

    void Executa();
    void ImprimeObservacoes();
};

void Guia::Executa() {
    TF_CertificadoInspecao& form = Pagina.Form();
    platform::TRDprint& rd = *form.RDprint2;
    rd.FonteTamanhoPadrao = platform::FonteTamanho::S17cpp;
    // A negative value leaves the component's own line spacing; zero is written. For the lines a
    // page, zero already means leave it alone.
    if (Membro.LPP >= 0)
        rd.SetTamanhoQteLPP(Membro.LPP);
    if (Membro.LinhasPagina > 0)
        rd.TamanhoQteLinhas = Membro.LinhasPagina;
    Pagina.SetGeometry(Membro.Geometria);
    // Comes before any field is read, since the values below are meant to be those of the first
    // row.
    Pagina.PrimeiraLinhaRelatorio();
    if (Membro.ValoresDigitados) {
        using Typed = FixedColumnPage::Typed;
        Pagina.ConsignatarioInicial =
            Pagina.TypedOrColumn(form.edit_consignatario, QStringLiteral("CONSIGNATARIO"), Typed::AsTyped);
        Pagina.RemetenteInicial =
            Pagina.TypedOrColumn(form.edit_remetente, QStringLiteral("REMETENTE"), Typed::AsTyped);
        Pagina.EmbarcadorInicial =
            Pagina.TypedOrColumn(form.edit_embarcador, QStringLiteral("EMBARCADOR"), Typed::AsTyped);
    }
    const QString observacao = form.Campo(QStringLiteral("OBSERVACAO_CERTIFICADO"));
    // A blank observation leaves the memo as the operator typed it. Otherwise the joined text goes
    // into Memo1 itself, which is why PrintBillingDateGuide has to restore it.
    if (!platform::Trim(observacao).isEmpty()) {
        const QString memo = TF_CertificadoInspecao::TextoMemo(form.Memo1);
        form.Memo1->setPlainText(
            platform::Trim((Membro.MemoAparado ? platform::Trim(memo) : memo) + u' ' + observacao));
    }
    Pagina.DataEmissao = DataImpressao(Pagina, Membro.OrigemData);

    while (!form.Q_Relatorio.Eof()) {
        // Checked before each row, so a page filled by the last row is not broken here.
        Pagina.CheckPage();
        Pagina.ImprimeItem(Membro.Colunas, form.Q_Relatorio, QString::fromLatin1(Membro.ColunaQuantidade),
                           QString::fromLatin1(Membro.ColunaNatureza));
        form.Q_Relatorio.Next();
        ++Pagina.Linha;
        form.VerificaDiversos();
    }
    ImprimeObservacoes();
    // The closing block is printed directly, with FechadaPorObservacao false again.
    Pagina.BlocoPagina();
    if (Membro.LimpaDiversos) {
        form.DiversosVerificado = false;
        form.ImprimeDiversos = false;
    }
}

void Guia::ImprimeObservacoes() {
    const QStringList linhas = Pagina.MemoLines();
    // With nothing to write and a full page, no new page is opened just for the separator.
    if (!linhas.isEmpty() || !Pagina.PaginaCheia()) {
        Pagina.CheckPage();
        // At the top of a page there are no items above to separate, so the line of asterisks is
        // left out.
        if (Pagina.Linha != Pagina.PrimeiraLinha) {
            Pagina.Print(Pagina.Linha, Membro.ColunaSeparador, ReplicaCaracter(u'*', Membro.LarguraSeparador),
                         16);
            ++Pagina.Linha;
        }
    }
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        if (Pagina.PaginaCheia()) {
            // Set only around this break, so item breaks and the closing block see it false.
            FechadaPorObservacao = true;
            Pagina.QuebraPagina();
            FechadaPorObservacao = false;
        }
        // The label is repeated on the first observation line of each new page.
        if (i == 0 || Pagina.Linha == Pagina.PrimeiraLinha)
            Pagina.Print(Pagina.Linha, Membro.ColunaRotulo, QStringLiteral("OBS:"), Membro.Estilo);
        // Without justification, whatever exceeds LarguraTexto is cut off and does not wrap to the
        // next line.
        const QString texto = Membro.Justifica ? JustificaTexto(linhas.at(i), Membro.LarguraTexto)
                                               : platform::Copy(linhas.at(i), 1, Membro.LarguraTexto);
        Pagina.Print(Pagina.Linha, Membro.ColunaTexto, u' ' + texto, Membro.Estilo);
        ++Pagina.Linha;
    }
}

} // namespace

void PrintBillingDateGuide(TF_CertificadoInspecao*& Form, const BillingDateGuideLayout& Layout) {
    const QString memo = TF_CertificadoInspecao::TextoMemo(Form->Memo1);
    // The memo gets its own text back however the print ends.
    struct Restaura {
        // A reference to the host's variable, so the destructor restores the memo of the form held
        // there at that moment.
        TF_CertificadoInspecao*& Form;
        QString Texto;
        ~Restaura() { Form->Memo1->setPlainText(Texto); }
    } restaura{Form, Layout.RestauraAparado ? platform::Trim(memo) : memo};
    // Declared after the guard and so destroyed before it: the memo is restored last, also when
    // Executa throws.
    Guia guia(Form, Layout);
    guia.Executa();
}

namespace billingblock {

QString Temperatura(P p) {
    return QStringLiteral("Temp.: ") + p.Degrees();
}

// A seal 123 and a registration 456 give "123 / S.I.F 456".
QString LacreSif(P p) {
    return p.Form().Campo(QStringLiteral("NUMERO_LACRE")) + QStringLiteral(" / S.I.F ") +
           p.Form().Campo(QStringLiteral("SIF"));
}

// "DIVERSOS" wins here even over a consignee the operator typed, since ConsignatarioInicial may
// hold the typed text.
QString Consignatario(P p) {
    return p.Form().ImprimeDiversos ? QStringLiteral("DIVERSOS") : p.ConsignatarioInicial;
}

// Reads the row current when the block prints, not a value kept from the first row.
QString Destino(P p) {
    return p.Form().ImprimeDiversos ? QStringLiteral("DIVERSOS") : p.Form().Campo(QStringLiteral("DESTINO"));
}

// With CheckBox2 checked the edit's text is taken even when it is empty; Outro is used only when
// the box is clear.
QString Desdobramento(P p, const QLineEdit* Edit, const QString& Outro) {
    return p.Form().CheckBox2->isChecked() ? Edit->text() : Outro;
}

} // namespace billingblock

} // namespace plant
