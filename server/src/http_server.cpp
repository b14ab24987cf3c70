#include "http_server.hpp"

#include <httplib.h>

namespace board {

namespace {

void send(const Reply& reply, httplib::Response& res) {
    res.status = reply.status;
    if (reply.retry_after > 0) res.set_header("Retry-After", std::to_string(reply.retry_after));
    res.set_header("Cache-Control", "no-store");
    res.set_content(reply.body.dump() + "\n", "application/json");
}

}  // namespace

HttpServer::HttpServer(BoardService& service, HttpSettings settings)
    : service_(service),
      settings_(std::move(settings)),
      server_(std::make_unique<httplib::Server>()) {
    httplib::Server& s = *server_;
    const unsigned threads = settings_.threads;
    s.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    s.set_payload_max_length(kMostBodyBytes);
    s.set_read_timeout(settings_.io_timeout_s, 0);
    s.set_write_timeout(settings_.io_timeout_s, 0);
    s.set_keep_alive_timeout(settings_.io_timeout_s);
    // A connection gives its thread up now and then, so many keep-alive clients take turns.
    s.set_keep_alive_max_count(10);

    const std::string origin = settings_.origin;
    s.set_post_routing_handler([origin](const httplib::Request&, httplib::Response& res) {
        res.set_header("Access-Control-Allow-Origin", origin);
        if (origin != "*") res.set_header("Vary", "Origin");
    });
    s.Options(R"(/v1/.*)", [](const httplib::Request&, httplib::Response& res) {
        res.status = 204;
        res.set_header("Access-Control-Allow-Methods", "GET, POST, OPTIONS");
        res.set_header("Access-Control-Allow-Headers", "Content-Type");
        res.set_header("Access-Control-Max-Age", "86400");
    });
    s.Post("/v1/replays", [this](const httplib::Request& req, httplib::Response& res) {
        send(service_.submit(req.body, req.remote_addr), res);
    });
    s.Get(R"(/v1/boards/day/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) {
        send(service_.day_board(req.matches[1].str(), req.get_param_value("limit")), res);
    });
    s.Get("/v1/boards/run", [this](const httplib::Request& req, httplib::Response& res) {
        send(service_.run_board(req.get_param_value("limit")), res);
    });
    s.Get("/v1/health", [this](const httplib::Request&, httplib::Response& res) {
        send(service_.health(), res);
    });
    // Runs for every answer of 400 and over: only those the routes did not write themselves.
    s.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (!res.body.empty()) return;
        const char* why = res.status == 413   ? "the body is over 64 KB"
                          : res.status == 404 ? "no such address"
                                              : "the request was not understood";
        send({res.status, {{"error", why}}, 0}, res);
    });
}

HttpServer::~HttpServer() = default;

int HttpServer::bind(std::string& error) {
    const int port =
        settings_.port == 0
            ? server_->bind_to_any_port(settings_.bind)
            : (server_->bind_to_port(settings_.bind, settings_.port) ? settings_.port : -1);
    if (port < 0)
        error = "cannot listen on " + settings_.bind + ":" + std::to_string(settings_.port);
    return port;
}

void HttpServer::listen() {
    server_->listen_after_bind();
}

void HttpServer::stop() {
    server_->stop();
}

}  // namespace board
