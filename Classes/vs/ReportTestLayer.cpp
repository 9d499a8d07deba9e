#include "vs/ReportTestLayer.h"

#include "engine/base/Create.h"
#include "menu/BackgroundLayer.h"

ReportTestLayer* ReportTestLayer::create() {
    return engine::createWithInit<ReportTestLayer>();
}

bool ReportTestLayer::init() {
    return initStandIn("ReportTestLayer", Kind::POPUP, &BackgroundLayer::hideReportTestLayer);
}
