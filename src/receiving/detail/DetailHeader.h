#pragma once

#include <QString>

namespace plant {

// The search of the header's order lookups: the orders of company :codigo_empresa that have a
// packing list ("N° Pedido", "Data Emissão", "Empresa", "Cód. Cliente", "Razão Social Cliente",
// "Cód. Agente", "Razão Social Agente"), newest first. For the sales order shipped against the
// boxes (pedidoVenda) only packing lists shipped from the warehouse ('A') and orders open and
// not shipped count; the local export order takes any.
QString TextoPesquisaPedidosRomaneio(bool pedidoVenda);

} // namespace plant
