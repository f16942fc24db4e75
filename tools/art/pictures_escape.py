"""The escape run's own pictures: the White Rabbit guide, standing upright.

The guide is drawn 58 px high on cream paper, so it is cut from few, large pieces: a pale
body with a cool grey shade, long ears, a muted waistcoat, a gold pocket watch held out in
front, a firm ink line. It faces right with its feet at the bottom centre of the canvas.
"""
import palette as P
from svg import Art, circle_d, polyline, rotate, smooth

W, H = 1064, 1919
# Fur: near white, a cool grey shade, a white highlight.
FUR = ("#f3f2ef", "#a9adb9", "#ffffff")
EAR_IN = "#d9b3b6"
COAT = ("#8f7f97", "#6f6078", "#ab9cb2")
WATCH = P.GOLD


def white_rabbit():
    """The White Rabbit upright: ears high, watch held out, looking right."""
    a = Art("white_rabbit", W, H, W, H, drawn_h=58, fig_h=H)
    # A firmer line than the house's, so the small figure holds its shape on paper.
    a.ink = 56.0
    a.rim = 40.0
    cx = 532.0
    foot_y = 1860.0

    # The tail and the far foot, behind everything.
    a.piece(smooth(a.blob(cx - 250, 1440, 84, 78, n=10, wobble=0.08)), FUR, shade=(-14, 18))
    a.piece(smooth([(cx - 230, foot_y - 70), (cx + 60, foot_y - 96), (cx + 150, foot_y - 60),
                    (cx + 120, foot_y - 14), (cx - 230, foot_y - 18)], tension=0.7), FUR, shade=(0, 18))

    # Ears: the far one leans back, the near one stands tall.
    far_ear = rotate([(cx - 86, 700), (cx - 110, 300), (cx - 62, 90), (cx - 6, 300), (cx + 4, 700)], -10, cx - 40, 700)
    a.piece(smooth(far_ear, tension=0.8), FUR, shade=(-22, 0))
    near = [(cx + 14, 690), (cx - 10, 300), (cx + 62, 60), (cx + 136, 300), (cx + 116, 690)]
    near_in = [(cx + 42, 640), (cx + 30, 330), (cx + 64, 150), (cx + 104, 330), (cx + 92, 640)]
    a.piece(smooth(rotate(near, 6, cx + 64, 690), tension=0.8), FUR, shade=(-20, 0),
            marks=[(smooth(rotate(near_in, 6, cx + 64, 690), tension=0.8), EAR_IN)])

    # Body: a pear, the waistcoat over its front.
    body = [(cx - 150, 1000), (cx + 150, 980), (cx + 230, 1220), (cx + 210, 1520), (cx + 40, 1640),
            (cx - 170, 1620), (cx - 250, 1360), (cx - 220, 1130)]
    coat = [(cx - 20, 990), (cx + 190, 990), (cx + 250, 1250), (cx + 210, 1500), (cx + 40, 1560),
            (cx - 40, 1300)]
    a.piece(smooth(body, tension=0.75), FUR, shade=(-80, 40),
            marks=[(smooth(coat, tension=0.6), COAT[0]),
                   (smooth([(cx + 120, 1010), (cx + 200, 1020), (cx + 250, 1250), (cx + 200, 1480)],
                           tension=0.6), COAT[1])])
    # Waistcoat buttons.
    for k in range(3):
        a.dot(cx + 70 + 10 * k, 1150 + 120 * k, 20, fill=P.GOLD[1])

    # Haunch and the near foot, long and pointing right.
    a.piece(smooth(a.blob(cx - 60, 1640, 190, 150, n=12, wobble=0.03)), FUR, shade=(-50, 36))
    a.piece(smooth([(cx - 170, foot_y - 60), (cx + 190, foot_y - 90), (cx + 300, foot_y - 44),
                    (cx + 270, foot_y + 6), (cx - 170, foot_y + 4)], tension=0.7), FUR, shade=(0, 20))

    # Head: round, with a snout to the right, an eye, a pink nose and whiskers.
    a.piece(smooth(a.blob(cx + 60, 820, 200, 178, n=14, wobble=0.02)), FUR, shade=(-56, 40))
    a.piece(smooth(a.blob(cx + 230, 880, 96, 82, n=10, wobble=0.03)), FUR, shade=(-8, 14), ink=False, rim=False)
    a.dot(cx + 150, 780, 34)
    a.dot(cx + 162, 768, 11, fill="#ffffff")
    a.dot(cx + 318, 858, 26, fill=P.ROSE[1])
    for dy, tip in ((-10, (cx + 470, 800)), (22, (cx + 480, 900))):
        a.line(polyline([(cx + 300, 880 + dy), tip]), width=a.ink * 0.35)
    # Collar and bow where head meets body.
    a.piece(smooth([(cx - 110, 980), (cx + 160, 960), (cx + 170, 1030), (cx - 100, 1050)], tension=0.6),
            ("#ffffff", "#d5d7dd", "#ffffff"), shade=(0, 12))

    # The arm held out with the watch, its chain looping to the waistcoat.
    a.line(smooth([(cx + 110, 1330), (cx + 230, 1360), (cx + 330, 1250)], tension=0.6), width=a.ink * 0.5,
           color=P.GOLD[1])
    a.limb([(cx + 20, 1100), (cx + 150, 1250), (cx + 270, 1230)], 90, FUR[0])
    a.piece(circle_d(cx + 370, 1170, 118), WATCH, shade=(-16, 16))
    a.piece(circle_d(cx + 370, 1170, 74), ("#fbf6e6", "#e4dcc4", "#ffffff"), ink_w=a.ink * 0.5)
    a.line(polyline([(cx + 370, 1170), (cx + 370, 1120)]), width=a.ink * 0.45)
    a.line(polyline([(cx + 370, 1170), (cx + 408, 1188)]), width=a.ink * 0.45)
    a.piece(circle_d(cx + 370, 1030, 24), WATCH, ink_w=a.ink * 0.6)
    # The paw under the watch.
    a.piece(smooth(a.blob(cx + 280, 1236, 58, 46, n=8, wobble=0.04)), FUR, shade=(-6, 8))
    return a


PICTURES = [
    ("environment/white_rabbit.svg", white_rabbit, 0, 58, None),
]
