#include "DetailDemo.h"

#include "DemoAntenna.h"
#include "DemoOperator.h"
#include "DemoScale.h"
#include "DemoScreens.h"
#include "ScreensDatabase.h"
#include "framework/U_Login.h"
#include "platform/data/Query.h"
#include "platform/io/ClientSocket.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Led.h"
#include "platform/ui/NumEdit.h"
#include "receiving/box/PesagemProduto.h"
#include "receiving/detail/BalancaRecepcao.h"
#include "receiving/detail/U_Recepcao_Produto_Detalhe.h"
#include "receiving/list/U_Recepcao_Produto.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <exception>
#include <memory>

namespace host {

namespace {

// The demo receivings opened in the detail, one of each type, and the entry forms each is shown
// in (the purchase in all five; the others in the one they were made with).
struct Recepcao {
    int id;
    const char* tipo;
    bool todasFormas;
};
constexpr Recepcao kRecepcoes[] = {
    {1, "E", false}, {5, "X", false}, {11, "C", true}, {12, "A", false}, {7, "R", false},
};

// The entry-form items of the detail, with the names of their screens.
constexpr const char* kFormas[] = {"leitor", "balanca", "manual", "peso_padrao", "arquivo"};
constexpr int kFormaBalanca = 1;

// The product weighed: its code (its tares come with it) and what the scale sends meanwhile.
constexpr double kProdutoPesado = 1201;
struct Leitura {
    double quilos;
    bool estavel;
};
constexpr Leitura kLeituras[] = {
    {0.000, true},  {6.120, false}, {12.480, false}, {12.500, true},
    {12.500, true}, {3.400, false}, {0.000, true},
};

// The panels whose showing makes the mode, by their names on the screen.
QStringList PaineisVisiveis(plant::TF_Recepcao_Produto_Detalhe& d) {
    QStringList nomes;
    for (QWidget* w : std::initializer_list<QWidget*>{
             d.pnlTipoDocumento, d.pnlNota, d.pnlRomaneio, d.pnlOrdemCompra, d.pnlPedLocalExportacao,
             d.pnlSIF, d.pnlTopoProdutos, d.pnlTopoCodBar, d.pnlImportacaoProdutosArmazenagem,
             d.pnlPedidoLocalVenda, d.GroupBoxPesagem, d.pnlContador, d.pnlPortaImpressora})
        if (w->isVisibleTo(&d))
            nomes << w->objectName();
    return nomes;
}

bool Espera(const std::function<bool()>& pronto, int ms = 3000) {
    QElapsedTimer relogio;
    relogio.start();
    while (!pronto() && relogio.elapsed() < ms)
        Settle();
    return pronto();
}

// The demo's operator at the detail: it looks at each screen and, on the purchase, weighs on
// the scale and goes through the entry forms; it proves the manual weighing with the demo
// user's password and leaves every receiving unsaved.
class Operador : public DemoOperator {
public:
    Operador(QTextStream& out, DemoScale& balanca, QString pasta)
        : DemoOperator(out), out_(out), balanca_(balanca), pasta_(std::move(pasta)) {}

    std::optional<int> Message(const platform::MessageRequest& request) override {
        if ((request.buttons & platform::mbNo) && (request.buttons & platform::mbCancel)) {
            out_ << "host: message: " << QString(request.text).replace(u'\r', u' ') << " - No" << Qt::endl;
            return platform::mrNo;
        }
        return DemoOperator::Message(request);
    }

    std::optional<int> ShowModal(platform::Form& form) override {
        if (auto* login = dynamic_cast<plant::TF_Login*>(&form)) {
            login->Edit2->setText(QStringLiteral("demo"));
            login->B_OkClick();
            out_ << "host: login of " << login->Edit1->text()
                 << " for the manual weighing: " << (login->conectou ? "proved" : "refused") << Qt::endl;
            return platform::mrOk;
        }
        auto* detalhe = dynamic_cast<plant::TF_Recepcao_Produto_Detalhe*>(&form);
        if (!detalhe || !atual_)
            return DemoOperator::ShowModal(form);
        try {
            Detalhe(*detalhe);
        } catch (const std::exception& error) {
            out_ << "host: detail demo failed: " << error.what() << Qt::endl;
            falhou = true;
        }
        return platform::mrCancel;
    }

    const Recepcao* atual_ = nullptr;
    bool falhou = false;
    int leituras = 0;

private:
    void Tela(plant::TF_Recepcao_Produto_Detalhe& d) {
        const int forma = d.rgFormaEntrada->ItemIndex();
        const QString nome = QStringLiteral("detalhe_%1_%2")
                                 .arg(atual_->id)
                                 .arg(QLatin1String(forma >= 0 ? kFormas[forma] : "nenhuma"));
        SaveScreen(d, pasta_, nome);
        out_ << "host: receiving " << atual_->id << " (" << atual_->tipo << ") entry form "
             << (forma >= 0 ? d.rgFormaEntrada->Item(forma)->text() : QStringLiteral("none"))
             << (d.rgFormaEntrada->isEnabled() ? "" : " (fixed)") << ": shows "
             << PaineisVisiveis(d).join(QStringLiteral(", ")) << "; screen " << nome << ".png" << Qt::endl;
    }

    void Detalhe(plant::TF_Recepcao_Produto_Detalhe& d) {
        Settle();
        Tela(d);
        if (!atual_->todasFormas)
            return;
        if (d.rgFormaEntrada->ItemIndex() == kFormaBalanca)
            Pesa(d);
        for (int forma = 0; forma < d.rgFormaEntrada->Count(); ++forma) {
            if (forma == kFormaBalanca)
                continue;
            d.rgFormaEntrada->Item(forma)->click();
            Settle();
            Tela(d);
        }
    }

    // A box put on the network scale and taken off; each reading as the screen shows it.
    void Pesa(plant::TF_Recepcao_Produto_Detalhe& d) {
        if (!Espera([this] { return balanca_.connected() > 0; })) {
            out_ << "host: the detail did not connect to the scale" << Qt::endl;
            falhou = true;
            return;
        }
        // The operator weighs by hand: each load is confirmed on the lit button.
        d.cbPesoAutomatico->setChecked(false);
        d.edProduto->SetValue(kProdutoPesado);
        const plant::TaraProduto tara = plant::BuscaTaraProduto(
            QString::number(kProdutoPesado), 1, plant::F_Recepcao_Produto->EmpresaSelecionada());
        d.edtTara->SetValue(tara.tara);
        d.edPecas->SetValue(1);
        d.activateWindow();
        QApplication::setActiveWindow(&d);
        d.edPeso->setFocus(Qt::OtherFocusReason);
        if (!Espera([&d] { return d.edPeso->hasFocus(); }))
            out_ << "host: the weight edit did not take the focus" << Qt::endl;
        // Entering the weight edit activates the weighing, which tells the lamp's hint.
        out_ << "host: scale " << d.lblBalancaSelecionada->text() << " of " << DemoScale::Station << ": "
             << d.LedProduto->toolTip() << Qt::endl;
        out_ << "host: product " << kProdutoPesado << ", tare " << QString::number(tara.tara, 'f', 3) << " kg"
             << Qt::endl;
        for (const Leitura& l : kLeituras) {
            const QByteArray frame = DemoScale::Frame(l.quilos, l.estavel);
            const QString antes = d.lblPeso->text();
            balanca_.send(l.quilos, l.estavel);
            Espera([&] { return d.lblPeso->text() != antes; }, 500);
            Settle();
            ++leituras;
            out_ << "host: scale frame \"" << QString::fromLatin1(frame.mid(1)).trimmed() << "\": net "
                 << QString::number(d.edPeso->Value(), 'f', 3) << " kg, lamp "
                 << (d.LedProduto->Value() ? "on" : "off") << ", confirm "
                 << (d.B_Pesagem->isEnabled() ? "on" : "off") << Qt::endl;
            if (l.estavel && l.quilos > 0 && d.B_Pesagem->isEnabled()) {
                SaveScreen(d, pasta_, QStringLiteral("detalhe_%1_balanca_pesando").arg(atual_->id));
                // The operator confirms the lit "F5 - Confirma": the weighing registers the box.
                d.B_Pesagem->click();
            }
        }
        // The boxes the confirmed loads wrote, as the receiving now holds them.
        platform::Query caixas;
        caixas.SQL().Add(QStringLiteral("SELECT NUMERO_CAIXA, PESO FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO"));
        caixas.SQL().Add(
            QStringLiteral(" WHERE ID_RECEPCAO_PRODUTO = :ID ORDER BY ID_ITEM_RECEPCAO_PRODUTO"));
        caixas.ParamByName(QStringLiteral("ID")).SetAsInteger(atual_->id);
        caixas.Open();
        for (; !caixas.Eof(); caixas.Next())
            out_ << "host: box " << caixas.Fields(0).AsString() << " written, net "
                 << QString::number(caixas.Fields(1).AsFloat(), 'f', 3) << " kg" << Qt::endl;
    }

    QTextStream& out_;
    DemoScale& balanca_;
    QString pasta_;
};

// The station's name while the demo runs, then the one before.
class Estacao {
public:
    explicit Estacao(const char* nome) : antes_(qgetenv("CLIENTNAME")) { qputenv("CLIENTNAME", nome); }
    ~Estacao() {
        if (antes_.isEmpty())
            qunsetenv("CLIENTNAME");
        else
            qputenv("CLIENTNAME", antes_);
    }
    Estacao(const Estacao&) = delete;
    Estacao& operator=(const Estacao&) = delete;

private:
    QByteArray antes_;
};

// Selects the receiving's type on the list and the receiving's row.
bool Seleciona(plant::TF_Recepcao_Produto& lista, const Recepcao& r) {
    const auto tipos = plant::TF_Recepcao_Produto::TiposRecepcao();
    for (int i = 0; i < static_cast<int>(tipos.size()); ++i)
        if (QLatin1String(tipos[i].value) == QLatin1String(r.tipo))
            lista.rgTipoRecepcaoItems->button(i)->click();
    return lista.MainTable->Locate(QStringLiteral("ID_RECEPCAO_PRODUTO"), {r.id});
}

} // namespace

int RunDetailDemo(QSqlDatabase& connection, const QString& folder, QTextStream& out) {
    DemoScale balanca;
    ScreensDatabase screens(
        connection, QStringLiteral("plant_demo_detail"),
        {QStringLiteral("SERVER NAME=") + connection.databaseName(), QStringLiteral("USER NAME=DEMO")});
    if (!balanca.configure(screens.connection())) {
        out << "host: the demo station's scale was not set" << Qt::endl;
        return 1;
    }
    DemoAntenna antena;
    if (!antena.configure(screens.connection())) {
        out << "host: the demo station's RFID antenna was not set" << Qt::endl;
        return 1;
    }
    Estacao estacao(DemoScale::Station);
    Operador op(out, balanca, folder);
    platform::ScopedModalHandler scope(op);
    int status = 1;
    try {
        plant::TF_Recepcao_Produto lista;
        plant::F_Recepcao_Produto = &lista;
        lista.Show();
        bool abertas = true;
        for (const Recepcao& r : kRecepcoes) {
            if (!Seleciona(lista, r)) {
                out << "host: receiving " << r.id << " is not on the list" << Qt::endl;
                abertas = false;
                continue;
            }
            op.atual_ = &r;
            lista.B_AlteraClick();
            op.atual_ = nullptr;
        }
        lista.Close();
        plant::F_Recepcao_Produto = nullptr;
        const QByteArray identificacao = "127.0.0.1:" + QByteArray::number(antena.port());
        out << "host: RFID antenna of " << DemoScale::Station << ": " << antena.connections()
            << " connection(s), identified " << antena.received().count(identificacao) << " time(s) as "
            << identificacao << Qt::endl;
        status = abertas && !op.falhou && op.leituras == static_cast<int>(std::size(kLeituras)) ? 0 : 1;
    } catch (const std::exception& error) {
        out << "host: detail demo failed: " << error.what() << Qt::endl;
        plant::F_Recepcao_Produto = nullptr;
    }
    return status;
}

} // namespace host
