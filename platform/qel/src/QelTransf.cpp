// Transforms: a 3 x 4 matrix acting on column vectors, p' = L p + t.
#include "platform/qel/QelTransf.h"

#include "platform/qel/QelResolution.h"
#include "platform/qel/internal/QelTolerances.h"

#include <cmath>

QelTransf::QelTransf() {
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) {
            m_[r][c] = r == c ? 1.0 : 0.0;
        }
    }
}

QelTransf QelTransf::Translation(const QelVector& v) {
    QelTransf t;
    for (int r = 0; r < 3; ++r) {
        t.m_[r][3] = v[r];
    }
    return t;
}

QelTransf QelTransf::Rotation(double angle, const QelPosition& axisPoint, const QelVector& axis) {
    QelTransf t;
    const double l = axis.len();
    if (l == 0.0) {
        return t;
    }
    const QelVector k = axis * (1.0 / l);
    const double c = std::cos(angle), s = std::sin(angle), v = 1.0 - c;
    // Rodrigues' formula.
    const double rot[3][3] = {{c + k.x * k.x * v, k.x * k.y * v - k.z * s, k.x * k.z * v + k.y * s},
                              {k.y * k.x * v + k.z * s, c + k.y * k.y * v, k.y * k.z * v - k.x * s},
                              {k.z * k.x * v - k.y * s, k.z * k.y * v + k.x * s, c + k.z * k.z * v}};
    for (int r = 0; r < 3; ++r) {
        double moved = 0.0;
        for (int col = 0; col < 3; ++col) {
            t.m_[r][col] = rot[r][col];
            moved += rot[r][col] * axisPoint[col];
        }
        t.m_[r][3] = axisPoint[r] - moved;
    }
    return t;
}

QelTransf QelTransf::FromAxes(const QelPosition& origin, const QelVector& x, const QelVector& y, const QelVector& z) {
    QelTransf t;
    for (int r = 0; r < 3; ++r) {
        t.m_[r][0] = x[r];
        t.m_[r][1] = y[r];
        t.m_[r][2] = z[r];
        t.m_[r][3] = origin[r];
    }
    return t;
}

QelReturnStatus QelTransf::GetCoordSysTransform(const QelPosition& origin, const QelVector& x, const QelVector& y,
                                                QelTransf& first, QelTransf& second) {
    if (x.len() == 0.0 || y.len() == 0.0) {
        return QelReturnStatus::Failure(qel::kErrorBadArgument);
    }
    const QelUnitVector ux(x);
    const QelVector yPerp = y - ux * y.Dot(ux);
    if (yPerp.len() <= qel::internal::kDegenerateDirectionRatio * y.len()) {
        return QelReturnStatus::Failure(qel::kErrorBadArgument);
    }
    const QelUnitVector uy(yPerp);
    const QelUnitVector uz = ux.Cross(uy);
    first = FromAxes(origin, ux, uy, uz);
    second = first.inverse().Value();
    return {};
}

QelTransf QelTransf::Multiply(const QelTransf& next) const {
    // (next o this)(p) = Ln (L p + t) + tn
    QelTransf out;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) {
            double v = 0.0;
            for (int k = 0; k < 3; ++k) {
                v += next.m_[r][k] * m_[k][c];
            }
            out.m_[r][c] = c == 3 ? v + next.m_[r][3] : v;
        }
    }
    return out;
}

QelReturn<QelTransf> QelTransf::inverse() const {
    const double(&a)[3][4] = m_;
    const double det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                       a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                       a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    if (std::fabs(det) < qel::internal::kSingularDeterminant) {
        return QelReturnStatus::Failure(qel::kErrorBadArgument);
    }
    QelTransf inv;
    const double id = 1.0 / det;
    inv.m_[0][0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) * id;
    inv.m_[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * id;
    inv.m_[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * id;
    inv.m_[1][0] = (a[1][2] * a[2][0] - a[1][0] * a[2][2]) * id;
    inv.m_[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * id;
    inv.m_[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * id;
    inv.m_[2][0] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) * id;
    inv.m_[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * id;
    inv.m_[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * id;
    for (int r = 0; r < 3; ++r) {
        double v = 0.0;
        for (int k = 0; k < 3; ++k) {
            v += inv.m_[r][k] * a[k][3];
        }
        inv.m_[r][3] = -v;
    }
    return inv;
}

void QelTransf::MakeAxes(QelPosition& origin, QelUnitVector& x, QelUnitVector& y, QelUnitVector& z) const {
    origin = {m_[0][3], m_[1][3], m_[2][3]};
    x = QelUnitVector(m_[0][0], m_[1][0], m_[2][0]);
    y = QelUnitVector(m_[0][1], m_[1][1], m_[2][1]);
    z = QelUnitVector(m_[0][2], m_[1][2], m_[2][2]);
}

QelPosition QelTransf::Apply(const QelPosition& p) const {
    QelPosition out;
    for (int r = 0; r < 3; ++r) {
        out[r] = m_[r][0] * p.x + m_[r][1] * p.y + m_[r][2] * p.z + m_[r][3];
    }
    return out;
}

QelVector QelTransf::Apply(const QelVector& v) const {
    QelVector out;
    for (int r = 0; r < 3; ++r) {
        out[r] = m_[r][0] * v.x + m_[r][1] * v.y + m_[r][2] * v.z;
    }
    return out;
}

bool QelTransf::IsIdentity() const {
    return *this == QelTransf();
}

bool QelTransf::operator==(const QelTransf& other) const {
    const double slack = qel::CurrentResAbs();
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) {
            if (std::fabs(m_[r][c] - other.m_[r][c]) > slack) {
                return false;
            }
        }
    }
    return true;
}
