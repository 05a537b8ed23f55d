/*
 * Answers the phone library's C-style queries from VynPhone::state(), which is either the live
 * backend's state or the simulated phone's state file. Each number query returns one field of that
 * state as it stands. Each text query copies one field into the caller's buffer with fillBuffer,
 * returning 0, or 1 when the buffer is null. The queries keep no state between calls.
 */
#include "util_phone.h"
#include "am_activeport.h"
#include "tapi_cs.h"
#include "tapi_types.h"
#include "vynphone.h"

#include <QByteArray>

#include <cstring>

namespace {

// As the phone library does: as many bytes as fit, a zero only when there is room left.
void fillBuffer(char *buffer, int size, const QByteArray &text)
{
    // Truncation counts bytes: a 70-byte name into a 61-byte buffer copies 61 bytes and writes no
    // zero, while a 5-byte name copies 5 bytes and puts the zero at index 5.
    const int length = qMin(int(text.size()), size);
    std::memcpy(buffer, text.constData(), size_t(length));
    if (length < size)
        buffer[length] = '\0';
}

} // namespace

int UTIL_GetRFMode()
{
    return VynPhone::state().rfMode;
}

int UTIL_GetNetworkStatus()
{
    return VynPhone::state().networkStatus;
}

int UTIL_GetSpnDisplayedStatus()
{
    return VynPhone::state().spnDisplay;
}

// A null buffer returns 1 before the state is read; otherwise the name is copied as UTF-8.
int UTIL_GetServiceName(char *buffer)
{
    if (!buffer)
        return 1;
    fillBuffer(buffer, UTIL_PROVIDER_NAME_SIZE, VynPhone::state().serviceName.toUtf8());
    return 0;
}

int UTIL_GetOrgSpnName(char *buffer)
{
    if (!buffer)
        return 1;
    fillBuffer(buffer, UTIL_PROVIDER_NAME_SIZE, VynPhone::state().spnName.toUtf8());
    return 0;
}

int UTIL_GetHomeZoneName(char *buffer)
{
    if (!buffer)
        return 1;
    fillBuffer(buffer, UTIL_PROVIDER_NAME_SIZE, VynPhone::state().homeZone.toUtf8());
    return 0;
}

int UTIL_GetWifiProfileName(char *buffer)
{
    if (!buffer)
        return 1;
    fillBuffer(buffer, UTIL_PROVIDER_NAME_SIZE, VynPhone::state().wifiProfile.toUtf8());
    return 0;
}

int UTIL_GetBatteryStatus()
{
    // The charger's state can stand in for the battery's own status; see
    // VynPhoneState::tapiBatteryStatus.
    return VynPhone::state().tapiBatteryStatus();
}

int UTIL_GetLowBatteryStatus()
{
    return VynPhone::state().lowBattery;
}

int UTIL_GetChargeStatus()
{
    return VynPhone::state().chargerStatus;
}

int UTIL_GetChargeCompletedStatus()
{
    return VynPhone::state().chargeCompleted;
}

int UTIL_GetCallBarringStatus()
{
    return VynPhone::state().callBarring;
}

int UTIL_GetWifiCampStatus()
{
    return VynPhone::state().wifiCamp;
}

int UTIL_GetOpeatorLogoStatus()
{
    return VynPhone::state().operatorLogo;
}

int AM_GetActivePort(int *port)
{
    // The port is written even when it is 0, and a null pointer is allowed; the result is 0 only
    // while some port is active and 1 when none is.
    const int active = VynPhone::state().activePort;
    if (port)
        *port = active;
    return active != 0 ? 0 : 1;
}

int TAPI_CS_GetChargeType(int *type)
{
    // The charge type is kept as text, so the value "fail" written by the tool does not parse, and
    // the query returns 1 with type untouched.
    const QString stored = VynPhone::state().chargeType;
    bool ok = false;
    const int value = stored.toInt(&ok);
    if (!ok || !type)
        return 1;
    *type = value;
    return 0;
}

int TAPI_CS_GetPriceUnit(char *unit)
{
    // One snapshot serves both the failure switch and the unit, so they cannot come from two
    // versions of the file.
    const VynPhoneState state = VynPhone::state();
    if (!unit || state.priceUnitFails)
        return 1;
    // The unit is sent as Latin-1 and truncated like the names, at TAPI_CS_PRICE_UNIT_SIZE bytes.
    fillBuffer(unit, TAPI_CS_PRICE_UNIT_SIZE, state.priceUnit.toLatin1());
    return 0;
}
