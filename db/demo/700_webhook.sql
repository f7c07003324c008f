-- The plant's webhook service for receivings. Its URL is set by the demo host when it starts
-- its loopback service; without it the notification is not configured and nothing is sent.
INSERT INTO VORKA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA)
VALUES (1, 'QuorvaneWebhooks', NULL, 'demo', 'demo-webhook');
INSERT INTO VORKA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO, STORED_PROCEDURE)
VALUES (1, 1, 'RecebimentoProdutos', 'webhooks/recebimento-produtos');
