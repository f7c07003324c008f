/*
 * Holds the ownership and copying of a collection's data: a title owns its parties, a party its
 * address and account, an account its bank, and the list its titles. The constructors make these
 * parts and the setters ignore null, so the accessors can return references without a check.
 * Assign copies values down into the parts the target already has, so two objects do not come to
 * share a part. The digit of a title's nosso número and the name of a bank are left to a bank
 * class picked by the bank code.
 */
#include "boletos/blCobranca.h"

#include "boletos/blBancoRegistro.h"
#include "boletos/blCobCodBar.h"
#include "boletos/blCobrancaRotinas.h"
#include "platform/base/Format.h"

namespace plant::boletos {

// ---- TblEndereco -------------------------------------------------------------------------------

void TblEndereco::Assign(const TblEndereco& source) {
    Rua = source.Rua;
    Numero = source.Numero;
    Complemento = source.Complemento;
    Bairro = source.Bairro;
    Cidade = source.Cidade;
    EMail = source.EMail;
    Estado = source.Estado;
    CEP = source.CEP;
}

// ---- TblBanco ----------------------------------------------------------------------------------

void TblBanco::Assign(const TblBanco& source) {
    setCodigo(source.Codigo());
}

// ParteBanco brings the value to three digits before it is compared, so "1" is stored as "001",
// while "0" gives "000" and clears the code. An empty code, not "000", is therefore the mark of an
// account without a bank, which Digito and the report test for.
void TblBanco::setCodigo(const QString& value) {
    const QString codigo = ParteBanco(value);
    if (codigo == QStringLiteral("000"))
        codigo_.clear();
    else if (codigo != codigo_)
        codigo_ = codigo;
}

QString TblBanco::Digito() const {
    return codigo_.isEmpty() ? QString() : Modulo11(codigo_, 9);
}

QString TblBanco::Nome() const {
    // A cleared code is padded again here, so the lookup gets a three-digit key even when no bank
    // is set.
    return InstanciarBanco(ParteBanco(codigo_), OperacaoBanco::GetNomeBanco, despacho::Nome)->GetNomeBanco();
}

// ---- TblContaBancaria --------------------------------------------------------------------------

TblContaBancaria::TblContaBancaria() : banco_(std::make_unique<TblBanco>()) {}

// Fields left out of the copy keep the target's earlier values, because nothing resets them. On a
// newly made account they stay at their defaults: a title stored through TblTituloList::Add starts
// with ImprimirDigitoBoleto 0.
void TblContaBancaria::Assign(const TblContaBancaria& source) {
    banco_->Assign(*source.banco_);
    CodigoAgencia = source.CodigoAgencia;
    DigitoAgencia = source.DigitoAgencia;
    PostoAgencia = source.PostoAgencia;
    NumeroConta = source.NumeroConta;
    DigitoConta = source.DigitoConta;
    NomeCliente = source.NomeCliente;
    TipoConta = source.TipoConta;
    UsoBanco = source.UsoBanco;
    TipoContrato = source.TipoContrato;
    NumeroContrato = source.NumeroContrato;
    DigitoContrato = source.DigitoContrato;
}

void TblContaBancaria::setBanco(std::unique_ptr<TblBanco> banco) {
    // Null keeps the current bank, so banco_ can be dereferenced everywhere. A real replacement
    // frees the old bank, and references taken from Banco() before it must not be used afterwards.
    if (banco)
        banco_ = std::move(banco);
}

// ---- TblPessoa and TblCedente ------------------------------------------------------------------

TblPessoa::TblPessoa()
    : endereco_(std::make_unique<TblEndereco>()), conta_(std::make_unique<TblContaBancaria>()) {}

// Not virtual: called through a TblPessoa reference, this copies just the person's fields, even
// between two beneficiaries.
void TblPessoa::Assign(const TblPessoa& source) {
    TipoInscricao = source.TipoInscricao;
    NumeroCPFCGC = source.NumeroCPFCGC;
    Nome = source.Nome;
    EnderecoCedente = source.EnderecoCedente;
    RazaoSocial = source.RazaoSocial;
    endereco_->Assign(*source.endereco_);
    conta_->Assign(*source.conta_);
}

void TblPessoa::setEndereco(std::unique_ptr<TblEndereco> endereco) {
    if (endereco)
        endereco_ = std::move(endereco);
}

void TblPessoa::setContaBancaria(std::unique_ptr<TblContaBancaria> conta) {
    if (conta)
        conta_ = std::move(conta);
}

void TblCedente::Assign(const TblCedente& source) {
    // The qualified name is needed: a plain Assign(source) would choose this same overload and
    // recurse without end.
    TblPessoa::Assign(source);
    CodigoConvenio = source.CodigoConvenio;
    CodigoCedente = source.CodigoCedente;
    DigitoCodigoCedente = source.DigitoCodigoCedente;
    LinhaDigitavelRecibPagador = source.LinhaDigitavelRecibPagador;
    Cedente7posicoes = source.Cedente7posicoes;
}

// ---- TblTitulo ---------------------------------------------------------------------------------

TblTitulo::TblTitulo(QObject* owner)
    : QObject(owner), LocalPagamento(QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO")),
      cedente_(std::make_unique<TblCedente>()), sacado_(std::make_unique<TblPessoa>()),
      avalista_(std::make_unique<TblPessoa>()) {}

TblTitulo::~TblTitulo() = default;

// A QObject cannot be copied, so this member-by-member copy takes the place of a copy constructor;
// the Qt parent is not carried over. A new field of the title must be added here too, or the
// copies made by TblTituloList::Add lose it.
void TblTitulo::Assign(const TblTitulo& source) {
    OcorrenciaOriginal = source.OcorrenciaOriginal;
    TipoOcorrencia = source.TipoOcorrencia;
    MotivoRejeicaoComando = source.MotivoRejeicaoComando;
    cedente_->Assign(*source.cedente_);
    sacado_->Assign(*source.sacado_);
    avalista_->Assign(*source.avalista_);
    LocalPagamento = source.LocalPagamento;
    SeuNumero = source.SeuNumero;
    NossoNumero = source.NossoNumero;
    NumeroDocumento = source.NumeroDocumento;
    Carteira = source.Carteira;
    AceiteDocumento = source.AceiteDocumento;
    ImprimeComprovanteEntrega = source.ImprimeComprovanteEntrega;
    ImprimeFichaRegistro = source.ImprimeFichaRegistro;
    EspecieDocumento = source.EspecieDocumento;
    DataProcessamento = source.DataProcessamento;
    DataDocumento = source.DataDocumento;
    DataVencimento = source.DataVencimento;
    DataOcorrencia = source.DataOcorrencia;
    DataCredito = source.DataCredito;
    DataAbatimento = source.DataAbatimento;
    DataDesconto = source.DataDesconto;
    DataMoraJuros = source.DataMoraJuros;
    DataProtesto = source.DataProtesto;
    DataBaixa = source.DataBaixa;
    ValorDocumento = source.ValorDocumento;
    ValorDespesaCobranca = source.ValorDespesaCobranca;
    ValorAbatimento = source.ValorAbatimento;
    ValorDesconto = source.ValorDesconto;
    ValorMoraJuros = source.ValorMoraJuros;
    ValorIOF = source.ValorIOF;
    ValorOutrasDespesas = source.ValorOutrasDespesas;
    ValorOutrosCreditos = source.ValorOutrosCreditos;
    Instrucoes = source.Instrucoes;
    EmissaoBoleto = source.EmissaoBoleto;
    DescontoAbatimento = source.DescontoAbatimento;
    ValorCobrado = source.ValorCobrado;
    Parcela = source.Parcela;
    TipoIdentificadorBoleto = source.TipoIdentificadorBoleto;
    CobrancaRegistrada = source.CobrancaRegistrada;
    GeraObsevacaoPadraoVariaveis = source.GeraObsevacaoPadraoVariaveis;
}

void TblTitulo::setCedente(std::unique_ptr<TblCedente> cedente) {
    if (cedente)
        cedente_ = std::move(cedente);
}

void TblTitulo::setSacado(std::unique_ptr<TblPessoa> sacado) {
    if (sacado)
        sacado_ = std::move(sacado);
}

void TblTitulo::setSacadoAvalista(std::unique_ptr<TblPessoa> avalista) {
    if (avalista)
        avalista_ = std::move(avalista);
}

// Nothing is cached: each read makes a bank object and computes the digit from the title's present
// fields.
QString TblTitulo::DigitoNossoNumero() const {
    return CalcularDigitoNossoNumero();
}

QString TblTitulo::CalcularDigitoNossoNumero() const {
    const QString& codigo = cedente_->ContaBancaria().Banco().Codigo();
    const QString parte = ParteBanco(codigo);
    // Code 229 is looked up under the name 237 while parte stays "229"; any other code serves as
    // both key and name.
    const QString nome = codigo == QStringLiteral("229") ? QStringLiteral("237") : parte;
    const auto banco =
        InstanciarBanco(parte, OperacaoBanco::CalcularDigitoNossoNumero, despacho::DigitoNossoNumero, nome);
    return banco->CalcularDigitoNossoNumero(*this);
}

// The texts are added as numbers, not joined: "12", "30" and "5" give "47".
QString TblTitulo::ModuloHsbc(const QString& Valor1, const QString& Valor2, const QString& Valor3) const {
    return platform::FloatToStr(platform::StrToFloat(Valor1) + platform::StrToFloat(Valor2) +
                                platform::StrToFloat(Valor3));
}

// ---- TblTituloList -----------------------------------------------------------------------------

void TblTituloList::checkIndex(int index, int limit) const {
    // The limit is itself allowed. Readers pass Count() - 1, which is -1 for an empty list, so
    // there every index raises; Insert passes Count() so that it can also append.
    if (index < 0 || index > limit)
        throw EListError(QStringLiteral("Índice de lista fora dos limites (%1)").arg(index));
}

TblTitulo& TblTituloList::Items(int index) const {
    checkIndex(index, Count() - 1);
    // The vector holds pointers, so its growth moves those and not the titles: a reference from
    // here outlives Add and Insert, and ends when its title is removed or replaced.
    return *items_[static_cast<size_t>(index)];
}

namespace {
// The list takes the title over from any owner it had; it holds no empty entries.
void adotar(TblTitulo* titulo) {
    // Items and FindInstanceOf dereference entries without a check, so a null title has to be
    // refused on entry.
    if (!titulo)
        throw EListError(QStringLiteral("A lista de títulos não aceita um título vazio"));
    // A Qt parent deletes its children; left in place, it and the unique_ptr would both free the
    // title.
    titulo->setParent(nullptr);
}
} // namespace

// Both checks come before the store, so a failure leaves the list unchanged. The rejected title is
// then freed with the parameter, not handed back.
void TblTituloList::setItems(int index, std::unique_ptr<TblTitulo> titulo) {
    checkIndex(index, Count() - 1);
    adotar(titulo.get());
    items_[static_cast<size_t>(index)] = std::move(titulo);
}

// The copy is a plain TblTitulo even when the argument is of a derived class, so FindInstanceOf
// does not find it as that class. It is filled completely before it enters the list.
int TblTituloList::Add(const TblTitulo& titulo) {
    auto copia = std::make_unique<TblTitulo>();
    copia->Assign(titulo);
    items_.push_back(std::move(copia));
    return Count() - 1;
}

void TblTituloList::Insert(int index, std::unique_ptr<TblTitulo> titulo) {
    checkIndex(index, Count());
    adotar(titulo.get());
    items_.insert(items_.begin() + index, std::move(titulo));
}

// Compares addresses, not contents: a title handed to Add is not found, since the list holds its
// copy.
int TblTituloList::IndexOf(const TblTitulo* titulo) const {
    for (int i = 0; i < Count(); ++i)
        if (items_[static_cast<size_t>(i)].get() == titulo)
            return i;
    return -1;
}

// The erase frees the title, so the caller's pointer is dead when the answer is not -1. Later
// titles move down by one: after removing index 1 of three, the former index 2 is index 1.
int TblTituloList::Remove(const TblTitulo* titulo) {
    const int index = IndexOf(titulo);
    if (index >= 0)
        items_.erase(items_.begin() + index);
    return index;
}

// ---- TblCobranca -------------------------------------------------------------------------------

TblCobranca::TblCobranca(QObject* owner) : QObject(owner), titulos_(std::make_unique<TblTituloList>()) {}

TblCobranca::~TblCobranca() = default;

// The old list goes with all its titles; null leaves it in place.
void TblCobranca::setTitulos(std::unique_ptr<TblTituloList> titulos) {
    if (titulos)
        titulos_ = std::move(titulos);
}

} // namespace plant::boletos
